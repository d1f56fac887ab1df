#pragma once

#include <array>

// What the tests expect of one region, whichever version of the program plays it: what its
// ingredient factory hands out, and what its shop makes, names and serves.
struct Region {
    // As it appears in a failure's report, such as "NewYork".
    const char* name;

    const char* crust;
    const char* sauce;
    // The three veggies in their order, joined by ", ".
    const char* veggies;
    const char* cheese;
    const char* pepperoni;
    const char* clams;

    // Kind by kind, in the order "cheese", "clam", "pepperoni", "veggie": the class the shop makes,
    // spelt as in the program, the name it gives the pizza, and the description of the pizza that
    // an order hands back.
    std::array<const char*, 4> pizzaClasses;
    std::array<const char*, 4> styleNames;
    std::array<const char*, 4> descriptions;
};

extern const Region newYork;
extern const Region chicago;
extern const Region california;
