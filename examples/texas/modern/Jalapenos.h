#pragma once

#include "modern/ingredients/Veggie.h"

#include <string>

namespace modern {

// A concrete product of the ingredient factories: a veggie ingredient.
class Jalapenos final : public Veggie {
public:
    std::string text() const override;
};

} // namespace modern
