#include "modern/ingredients/Spinach.h"

namespace modern {

std::string Spinach::text() const {
    return "Spinach";
}

} // namespace modern
