#pragma once

#include <string>

// A concrete product of the ingredient factories: a veggie ingredient.
class Jalapenos final : public std::string {
public:
    Jalapenos();
};
