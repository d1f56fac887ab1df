#pragma once

#include <string>

// A concrete product of the ingredient factories: a veggie ingredient.
class BlackOlives final : public std::string {
public:
    BlackOlives();
};
