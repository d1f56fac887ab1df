#pragma once

#include <string>

// A veggie ingredient, made by ChicagoPizzaIngredientFactory and CaliforniaPizzaIngredientFactory.
class BlackOlives final : public std::string {
public:
    BlackOlives();
};
