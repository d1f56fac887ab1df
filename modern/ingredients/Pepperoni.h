#pragma once

#include "modern/ingredients/Ingredient.h"

namespace modern {

// An abstract product of the ingredient factories: a pepperoni, whichever region it comes from.
class Pepperoni : public Ingredient {};

} // namespace modern
