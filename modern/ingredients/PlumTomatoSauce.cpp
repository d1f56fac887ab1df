#include "modern/ingredients/PlumTomatoSauce.h"

namespace modern {

std::string PlumTomatoSauce::text() const {
    return "Plum Tomato Sauce";
}

} // namespace modern
