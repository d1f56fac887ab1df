#include "modern/ingredients/ThickCrust.h"

namespace modern {

std::string ThickCrust::text() const {
    return "Thick Crust";
}

} // namespace modern
