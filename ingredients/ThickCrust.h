#pragma once

#include <string>

// A concrete product of the ingredient factories: a crust ingredient.
class ThickCrust final : public std::string {
public:
    ThickCrust();
};
