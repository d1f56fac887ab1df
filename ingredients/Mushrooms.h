#pragma once

#include <string>

// A concrete product of the ingredient factories: a veggie ingredient.
class Mushrooms final : public std::string {
public:
    Mushrooms();
};
