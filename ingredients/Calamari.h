#pragma once

#include <string>

// A clams ingredient, made by CaliforniaPizzaIngredientFactory.
class Calamari final : public std::string {
public:
    Calamari();
};
