#pragma once

#include "modern/ordering/PizzaShop.h"

#include <memory>
#include <string>

namespace modern {

// A regional shop, and the Factory Method's concrete creator: its makePizza makes every kind
// with a new ChicagoPizzaIngredientFactory and names it in Chicago style.
class ChicagoPizzaShop final : public PizzaShop {
public:
    std::unique_ptr<Pizza> makePizza(std::string kind) const override;
};

} // namespace modern
