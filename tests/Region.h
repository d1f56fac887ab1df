#pragma once

#include "tests/PerKeyword.h"

#include <cstddef>
#include <typeindex>
#include <utility>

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

    // Kind by kind, in the order of keywords: the class the shop makes, spelt as in the program,
    // the name it gives the pizza, what preparing the pizza prints (the steps after it, bake, cut
    // and box, are every pizza's), and the description of the pizza that an order hands back.
    // The shop's menu is the kinds it makes a class for: a kind off it is notOnTheMenu in
    // pizzaClasses, and in styleNames and descriptions too, as the tests read neither for it.
    PerKeyword<KeywordTable::PizzaClasses> pizzaClasses;
    PerKeyword<KeywordTable::StyleNames> styleNames;
    PerKeyword<KeywordTable::Preparations> preparations;
    PerKeyword<KeywordTable::Descriptions> descriptions;

    // Whether the shop makes the kind of keywords.at(index).
    constexpr bool makes(std::size_t index) const { return pizzaClasses.at(index) != notOnTheMenu; }
};

// A pizza class and its name as a region's pizzaClasses spell it.
using NamedClass = std::pair<std::type_index, const char*>;

// What preparing prints for a region whose shop makes each kind's usual class.
inline constexpr PerKeyword<KeywordTable::Preparations> usualPreparations{
    "\tPreparing the cheese pizza.\n", "\tPreparing the clam pizza.\n",
    "\tPreparing the pepperoni pizza.\n", "\tPreparing the veggie pizza.\n"};

extern const Region newYork;
extern const Region chicago;
extern const Region california;
