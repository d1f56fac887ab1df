#pragma once

#include <string>

// A cheese ingredient, made by CaliforniaPizzaIngredientFactory.
class GoatCheese final : public std::string {
public:
    GoatCheese();
};
