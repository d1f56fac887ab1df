#include "modern/ingredients/GoatCheese.h"

namespace modern {

std::string GoatCheese::text() const {
    return "Goat Cheese";
}

} // namespace modern
