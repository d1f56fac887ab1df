#pragma once

#include "ingredients/PizzaIngredientFactory.h"

#include <string>

// A concrete factory: the ingredients of Texas pizzas.
class TexasPizzaIngredientFactory final : public PizzaIngredientFactory {
public:
    std::string* makeCrust() const override;
    std::string* makeSauce() const override;
    std::string* makeVeggies() const override;
    std::string* makeCheese() const override;
    std::string* makePepperoni() const override;
    std::string* makeClams() const override;
};
