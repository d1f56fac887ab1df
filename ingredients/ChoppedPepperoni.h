#pragma once

#include <string>

// A concrete product of the ingredient factories: a pepperoni ingredient.
class ChoppedPepperoni final : public std::string {
public:
    ChoppedPepperoni();
};
