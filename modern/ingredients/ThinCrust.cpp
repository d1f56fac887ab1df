#include "modern/ingredients/ThinCrust.h"

namespace modern {

std::string ThinCrust::text() const {
    return "Thin Crust";
}

} // namespace modern
