#include "modern/ingredients/Onions.h"

namespace modern {

std::string Onions::text() const {
    return "Onions";
}

} // namespace modern
