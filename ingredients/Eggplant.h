#pragma once

#include <string>

// A concrete product of the ingredient factories: a veggie ingredient.
class Eggplant final : public std::string {
public:
    Eggplant();
};
