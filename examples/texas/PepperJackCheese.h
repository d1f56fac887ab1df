#pragma once

#include <string>

// A concrete product of the ingredient factories: a cheese ingredient.
class PepperJackCheese final : public std::string {
public:
    PepperJackCheese();
};
