#pragma once

#include <string>

// A pepperoni ingredient, made by ChicagoPizzaIngredientFactory.
class ThickSlicedPepperoni final : public std::string {
public:
    ThickSlicedPepperoni();
};
