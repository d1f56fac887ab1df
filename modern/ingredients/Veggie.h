#pragma once

#include "modern/ingredients/Ingredient.h"

#include <array>
#include <memory>

namespace modern {

// An abstract product of the ingredient factories: a veggie, whichever region it comes from.
class Veggie : public Ingredient {};

// What makeVeggies hands out: exactly three veggies, each an object of its own type.
using Veggies = std::array<std::unique_ptr<Veggie>, 3>;

} // namespace modern
