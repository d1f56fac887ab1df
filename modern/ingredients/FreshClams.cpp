#include "modern/ingredients/FreshClams.h"

namespace modern {

std::string FreshClams::text() const {
    return "Fresh Clams";
}

} // namespace modern
