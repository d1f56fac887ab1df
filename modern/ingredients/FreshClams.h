#pragma once

#include "modern/ingredients/Clams.h"

#include <string>

namespace modern {

// A concrete product of the ingredient factories: a clams ingredient.
class FreshClams final : public Clams {
public:
    std::string text() const override;
};

} // namespace modern
