#pragma once

#include <string>

// A cheese ingredient, made by ChicagoPizzaIngredientFactory.
class MozzarellaCheese final : public std::string {
public:
    MozzarellaCheese();
};
