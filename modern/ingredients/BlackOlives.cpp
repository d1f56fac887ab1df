#include "modern/ingredients/BlackOlives.h"

namespace modern {

std::string BlackOlives::text() const {
    return "Black Olives";
}

} // namespace modern
