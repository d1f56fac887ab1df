#pragma once

#include "ordering/PizzaShop.h"

#include <string>

// A regional shop, and the Factory Method's concrete creator: its makePizza makes every kind
// with a new TexasPizzaIngredientFactory and names it in Texas style.
class TexasPizzaShop final : public PizzaShop {
public:
    Pizza* makePizza(std::string kind) const override;
};
