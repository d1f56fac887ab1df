#pragma once

#include "modern/ingredients/Ingredient.h"

namespace modern {

// An abstract product of the ingredient factories: a clams ingredient, whichever region it comes
// from.
class Clams : public Ingredient {};

} // namespace modern
