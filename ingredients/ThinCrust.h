#pragma once

#include <string>

// A crust ingredient, made by NYPizzaIngredientFactory.
class ThinCrust final : public std::string {
public:
    ThinCrust();
};
