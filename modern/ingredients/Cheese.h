#pragma once

#include "modern/ingredients/Ingredient.h"

namespace modern {

// An abstract product of the ingredient factories: a cheese, whichever region it comes from.
class Cheese : public Ingredient {};

} // namespace modern
