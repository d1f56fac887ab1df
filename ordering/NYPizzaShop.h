#pragma once

#include "ordering/PizzaShop.h"

#include <string>

// A regional shop: its pizzas get New York ingredients and New York style names.
class NYPizzaShop final : public PizzaShop {
public:
    Pizza* makePizza(std::string kind) const override;
};
