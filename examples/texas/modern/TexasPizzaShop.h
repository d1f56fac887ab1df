#pragma once

#include "modern/ordering/PizzaShop.h"

#include <memory>
#include <string>

namespace modern {

// A regional shop, and the Factory Method's concrete creator: its makePizza makes every kind
// with a new TexasPizzaIngredientFactory and names it in Texas style.
class TexasPizzaShop final : public PizzaShop {
public:
    std::unique_ptr<Pizza> makePizza(std::string kind) const override;
};

} // namespace modern
