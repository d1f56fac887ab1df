#pragma once

#include <string>

// A veggie ingredient, made by NYPizzaIngredientFactory.
class Onions final : public std::string {
public:
    Onions();
};
