#pragma once

#include <string>

// A concrete product of the ingredient factories: a clams ingredient.
class FrozenClams final : public std::string {
public:
    FrozenClams();
};
