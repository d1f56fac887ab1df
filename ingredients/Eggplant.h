#pragma once

#include <string>

// A veggie ingredient, made by ChicagoPizzaIngredientFactory.
class Eggplant final : public std::string {
public:
    Eggplant();
};
