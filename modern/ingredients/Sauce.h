#pragma once

#include "modern/ingredients/Ingredient.h"

namespace modern {

// An abstract product of the ingredient factories: a sauce, whichever region it comes from.
class Sauce : public Ingredient {};

} // namespace modern
