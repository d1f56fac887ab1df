#pragma once

#include "pizzas/Pizza.h"

#include <string>

class PizzaIngredientFactory;

// A concrete product: crust, sauce, cheese and three veggies, from the factory it is given.
class VeggiePizza final : public Pizza {
public:
    // The factory is borrowed: the pizza asks it for ingredients and never releases it.
    explicit VeggiePizza(PizzaIngredientFactory* factory);

    void setName(std::string newName) override;
    std::string* describe() const override;
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;

private:
    PizzaIngredientFactory* ingredientFactory;
};
