#pragma once

#include <string>

// A concrete product of the ingredient factories: a clams ingredient.
class Calamari final : public std::string {
public:
    Calamari();
};
