#include "modern/ingredients/FrozenClams.h"

namespace modern {

std::string FrozenClams::text() const {
    return "Frozen Clams";
}

} // namespace modern
