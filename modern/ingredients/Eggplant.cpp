#include "modern/ingredients/Eggplant.h"

namespace modern {

std::string Eggplant::text() const {
    return "Eggplant";
}

} // namespace modern
