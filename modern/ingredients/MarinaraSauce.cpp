#include "modern/ingredients/MarinaraSauce.h"

namespace modern {

std::string MarinaraSauce::text() const {
    return "Marinara Sauce";
}

} // namespace modern
