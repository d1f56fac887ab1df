#include "modern/ingredients/ReggianoCheese.h"

namespace modern {

std::string ReggianoCheese::text() const {
    return "Reggiano Cheese";
}

} // namespace modern
