#pragma once

#include <string>

// A sauce ingredient, made by ChicagoPizzaIngredientFactory.
class PlumTomatoSauce final : public std::string {
public:
    PlumTomatoSauce();
};
