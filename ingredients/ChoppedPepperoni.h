#pragma once

#include <string>

// A pepperoni ingredient, made by CaliforniaPizzaIngredientFactory.
class ChoppedPepperoni final : public std::string {
public:
    ChoppedPepperoni();
};
