#pragma once

#include "ordering/PizzaShop.h"

#include <string>

// A regional shop: its pizzas get Chicago ingredients and Chicago style names.
class ChicagoPizzaShop final : public PizzaShop {
public:
    Pizza* makePizza(std::string kind) const override;
};
