#pragma once

#include <string>

// A crust ingredient, made by TexasPizzaIngredientFactory.
class CornmealCrust final : public std::string {
public:
    CornmealCrust();
};
