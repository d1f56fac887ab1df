#pragma once

#include "modern/ingredients/Crust.h"

#include <string>

namespace modern {

// A concrete product of the ingredient factories: a crust ingredient.
class CornmealCrust final : public Crust {
public:
    std::string text() const override;
};

} // namespace modern
