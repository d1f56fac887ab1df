#pragma once

#include <string>

// A concrete product of the ingredient factories: a sauce ingredient.
class PlumTomatoSauce final : public std::string {
public:
    PlumTomatoSauce();
};
