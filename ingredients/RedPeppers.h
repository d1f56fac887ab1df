#pragma once

#include <string>

// A veggie ingredient, made by NYPizzaIngredientFactory.
class RedPeppers final : public std::string {
public:
    RedPeppers();
};
