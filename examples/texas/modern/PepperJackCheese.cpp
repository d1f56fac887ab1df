#include "examples/texas/modern/PepperJackCheese.h"

namespace modern {

std::string PepperJackCheese::text() const {
    return "Pepper Jack Cheese";
}

} // namespace modern
