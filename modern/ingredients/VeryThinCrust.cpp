#include "modern/ingredients/VeryThinCrust.h"

namespace modern {

std::string VeryThinCrust::text() const {
    return "Very Thin Crust";
}

} // namespace modern
