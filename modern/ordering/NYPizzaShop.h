#pragma once

#include "modern/ordering/PizzaShop.h"

#include <memory>
#include <string>

namespace modern {

// A regional shop, and the Factory Method's concrete creator: its makePizza makes every kind
// with a new NYPizzaIngredientFactory and names it in New York style.
class NYPizzaShop final : public PizzaShop {
public:
    std::unique_ptr<Pizza> makePizza(std::string kind) const override;
};

} // namespace modern
