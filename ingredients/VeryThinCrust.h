#pragma once

#include <string>

// A concrete product of the ingredient factories: a crust ingredient.
class VeryThinCrust final : public std::string {
public:
    VeryThinCrust();
};
