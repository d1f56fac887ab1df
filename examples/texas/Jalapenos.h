#pragma once

#include <string>

// A veggie ingredient, made by TexasPizzaIngredientFactory.
class Jalapenos final : public std::string {
public:
    Jalapenos();
};
