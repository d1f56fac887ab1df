#include "modern/ingredients/ThinSlicedPepperoni.h"

namespace modern {

std::string ThinSlicedPepperoni::text() const {
    return "Thin Sliced Pepperoni";
}

} // namespace modern
