#pragma once

#include <string>

// A concrete product of the ingredient factories: a cheese ingredient.
class GoatCheese final : public std::string {
public:
    GoatCheese();
};
