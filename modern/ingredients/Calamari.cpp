#include "modern/ingredients/Calamari.h"

namespace modern {

std::string Calamari::text() const {
    return "Calamari";
}

} // namespace modern
