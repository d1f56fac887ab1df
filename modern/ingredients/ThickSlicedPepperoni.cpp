#include "modern/ingredients/ThickSlicedPepperoni.h"

namespace modern {

std::string ThickSlicedPepperoni::text() const {
    return "Thick Sliced Pepperoni";
}

} // namespace modern
