#pragma once

#include <string>

// A veggie ingredient, made by ChicagoPizzaIngredientFactory and CaliforniaPizzaIngredientFactory.
class Spinach final : public std::string {
public:
    Spinach();
};
