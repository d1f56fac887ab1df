#include "modern/ingredients/ChoppedPepperoni.h"

namespace modern {

std::string ChoppedPepperoni::text() const {
    return "Chopped Pepperoni";
}

} // namespace modern
