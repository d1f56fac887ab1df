#pragma once

#include "modern/ingredients/Ingredient.h"

namespace modern {

// An abstract product of the ingredient factories: a crust, whichever region it comes from.
class Crust : public Ingredient {};

} // namespace modern
