#include "modern/ingredients/Mushrooms.h"

namespace modern {

std::string Mushrooms::text() const {
    return "Mushrooms";
}

} // namespace modern
