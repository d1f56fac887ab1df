#pragma once

#include <string>

// A concrete product of the ingredient factories: a sauce ingredient.
class BruschettaSauce final : public std::string {
public:
    BruschettaSauce();
};
