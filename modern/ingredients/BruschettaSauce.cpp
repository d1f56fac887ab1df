#include "modern/ingredients/BruschettaSauce.h"

namespace modern {

std::string BruschettaSauce::text() const {
    return "Bruschetta Sauce";
}

} // namespace modern
