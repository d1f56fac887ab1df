#pragma once

#include <string>

// A concrete product of the ingredient factories: a pepperoni ingredient.
class ThickSlicedPepperoni final : public std::string {
public:
    ThickSlicedPepperoni();
};
