#pragma once

#include <string>

// A concrete product of the ingredient factories: a sauce ingredient.
class MarinaraSauce final : public std::string {
public:
    MarinaraSauce();
};
