#include "examples/texas/modern/CornmealCrust.h"

namespace modern {

std::string CornmealCrust::text() const {
    return "Cornmeal Crust";
}

} // namespace modern
