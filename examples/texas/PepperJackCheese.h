#pragma once

#include <string>

// A cheese ingredient, made by TexasPizzaIngredientFactory.
class PepperJackCheese final : public std::string {
public:
    PepperJackCheese();
};
