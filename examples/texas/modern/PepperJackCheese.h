#pragma once

#include "modern/ingredients/Cheese.h"

#include <string>

namespace modern {

// A concrete product of the ingredient factories: a cheese ingredient.
class PepperJackCheese final : public Cheese {
public:
    std::string text() const override;
};

} // namespace modern
