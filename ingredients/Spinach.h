#pragma once

#include <string>

// A concrete product of the ingredient factories: a veggie ingredient.
class Spinach final : public std::string {
public:
    Spinach();
};
