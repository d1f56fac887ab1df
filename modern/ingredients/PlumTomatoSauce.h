#pragma once

#include "modern/ingredients/Sauce.h"

#include <string>

namespace modern {

// A concrete product of the ingredient factories: a sauce ingredient.
class PlumTomatoSauce final : public Sauce {
public:
    std::string text() const override;
};

} // namespace modern
