#pragma once

#include "ordering/PizzaShop.h"

#include <string>

// A regional shop: its pizzas get California ingredients and California style names.
class CaliforniaPizzaShop final : public PizzaShop {
public:
    Pizza* makePizza(std::string kind) const override;
};
