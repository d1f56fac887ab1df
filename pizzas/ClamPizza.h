#pragma once

#include "pizzas/Pizza.h"

#include <string>

class PizzaIngredientFactory;

// A concrete product: crust, sauce, cheese and clams, from the factory it is given.
class ClamPizza final : public Pizza {
public:
    // The pizza holds the only pointer to this factory, made for it alone; nothing releases it.
    explicit ClamPizza(PizzaIngredientFactory* factory);

    void setName(std::string newName) override;
    std::string* describe() const override;
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;

private:
    PizzaIngredientFactory* ingredientFactory;
};
