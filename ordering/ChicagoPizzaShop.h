#pragma once

#include "ordering/PizzaShop.h"

#include <string>

// A regional shop, and the Factory Method's concrete creator: its makePizza makes every kind
// with a new ChicagoPizzaIngredientFactory and names it in Chicago style.
class ChicagoPizzaShop final : public PizzaShop {
public:
    Pizza* makePizza(std::string kind) const override;
};
