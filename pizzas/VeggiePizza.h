#pragma once

#include "pizzas/Pizza.h"

#include <string>

class PizzaIngredientFactory;

// A concrete product: crust, sauce, cheese and three veggies, from the factory it is given.
class VeggiePizza final : public Pizza {
public:
    // The pizza holds the only pointer to this factory, made for it alone; nothing releases it.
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
