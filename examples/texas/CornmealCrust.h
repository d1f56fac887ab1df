#pragma once

#include <string>

// A concrete product of the ingredient factories: a crust ingredient.
class CornmealCrust final : public std::string {
public:
    CornmealCrust();
};
