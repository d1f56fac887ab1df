#include "modern/ingredients/RedPeppers.h"

namespace modern {

std::string RedPeppers::text() const {
    return "Red Peppers";
}

} // namespace modern
