#pragma once

#include <string>

// A concrete product of the ingredient factories: a crust ingredient.
class ThinCrust final : public std::string {
public:
    ThinCrust();
};
