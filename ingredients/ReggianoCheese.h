#pragma once

#include <string>

// A cheese ingredient, made by NYPizzaIngredientFactory.
class ReggianoCheese final : public std::string {
public:
    ReggianoCheese();
};
