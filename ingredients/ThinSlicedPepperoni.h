#pragma once

#include <string>

// A concrete product of the ingredient factories: a pepperoni ingredient.
class ThinSlicedPepperoni final : public std::string {
public:
    ThinSlicedPepperoni();
};
