#pragma once

#include <string>

// A concrete product of the ingredient factories: a veggie ingredient.
class RedPeppers final : public std::string {
public:
    RedPeppers();
};
