#include "modern/ingredients/MozzarellaCheese.h"

namespace modern {

std::string MozzarellaCheese::text() const {
    return "Mozzarella Cheese";
}

} // namespace modern
