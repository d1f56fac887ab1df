#pragma once

#include <string>

// A crust ingredient, made by ChicagoPizzaIngredientFactory.
class ThickCrust final : public std::string {
public:
    ThickCrust();
};
