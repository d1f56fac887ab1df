#pragma once

#include <string>

// A clams ingredient, made by NYPizzaIngredientFactory.
class FreshClams final : public std::string {
public:
    FreshClams();
};
