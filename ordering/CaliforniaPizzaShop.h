#pragma once

#include "ordering/PizzaShop.h"

#include <string>

// A regional shop, and the Factory Method's concrete creator: its makePizza makes every kind
// with a new CaliforniaPizzaIngredientFactory and names it in California style.
class CaliforniaPizzaShop final : public PizzaShop {
public:
    Pizza* makePizza(std::string kind) const override;
};
