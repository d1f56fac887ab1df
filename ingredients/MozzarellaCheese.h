#pragma once

#include <string>

// A concrete product of the ingredient factories: a cheese ingredient.
class MozzarellaCheese final : public std::string {
public:
    MozzarellaCheese();
};
