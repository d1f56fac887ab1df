#pragma once

#include "modern/ingredients/PizzaIngredientFactory.h"

#include <memory>

namespace modern {

// A concrete factory: the ingredients of Texas pizzas.
class TexasPizzaIngredientFactory final : public PizzaIngredientFactory {
public:
    std::unique_ptr<Crust> makeCrust() const override;
    std::unique_ptr<Sauce> makeSauce() const override;
    Veggies makeVeggies() const override;
    std::unique_ptr<Cheese> makeCheese() const override;
    std::unique_ptr<Pepperoni> makePepperoni() const override;
    std::unique_ptr<Clams> makeClams() const override;
};

} // namespace modern
