#pragma once

#include <string>

// A concrete product of the ingredient factories: a veggie ingredient.
class Onions final : public std::string {
public:
    Onions();
};
