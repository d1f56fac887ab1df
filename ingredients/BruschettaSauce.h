#pragma once

#include <string>

// A sauce ingredient, made by CaliforniaPizzaIngredientFactory.
class BruschettaSauce final : public std::string {
public:
    BruschettaSauce();
};
