#pragma once

#include <string>

// A pepperoni ingredient, made by NYPizzaIngredientFactory.
class ThinSlicedPepperoni final : public std::string {
public:
    ThinSlicedPepperoni();
};
