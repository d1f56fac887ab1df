#pragma once

#include <string>

// A sauce ingredient, made by NYPizzaIngredientFactory.
class MarinaraSauce final : public std::string {
public:
    MarinaraSauce();
};
