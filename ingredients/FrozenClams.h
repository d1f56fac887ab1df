#pragma once

#include <string>

// A clams ingredient, made by ChicagoPizzaIngredientFactory.
class FrozenClams final : public std::string {
public:
    FrozenClams();
};
