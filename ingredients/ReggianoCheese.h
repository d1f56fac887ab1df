#pragma once

#include <string>

// A concrete product of the ingredient factories: a cheese ingredient.
class ReggianoCheese final : public std::string {
public:
    ReggianoCheese();
};
