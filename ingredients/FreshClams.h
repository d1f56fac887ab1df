#pragma once

#include <string>

// A concrete product of the ingredient factories: a clams ingredient.
class FreshClams final : public std::string {
public:
    FreshClams();
};
