#pragma once

#include "modern/ingredients/Cheese.h"

#include <string>

namespace modern {

// A concrete product of the ingredient factories: a cheese ingredient.
class MozzarellaCheese final : public Cheese {
public:
    std::string text() const override;
};

} // namespace modern
