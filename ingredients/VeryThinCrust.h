#pragma once

#include <string>

// A crust ingredient, made by CaliforniaPizzaIngredientFactory.
class VeryThinCrust final : public std::string {
public:
    VeryThinCrust();
};
