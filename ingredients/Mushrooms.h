#pragma once

#include <string>

// A veggie ingredient, made by NYPizzaIngredientFactory and CaliforniaPizzaIngredientFactory.
class Mushrooms final : public std::string {
public:
    Mushrooms();
};
