#pragma once

#include "modern/ingredients/Pepperoni.h"

#include <string>

namespace modern {

// A concrete product of the ingredient factories: a pepperoni ingredient.
class ChoppedPepperoni final : public Pepperoni {
public:
    std::string text() const override;
};

} // namespace modern
