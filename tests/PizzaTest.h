#pragma once

#include "tests/PizzaUnderTest.h"
#include "tests/StandardOutputCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// One ingredient as the fake factories hand it out, and what it adds to a pizza's description.
struct DescribedIngredient {
    const char* ingredient;
    const char* inDescription;
};

// What the tests expect of one kind of pizza made with a fake factory, in either version.
struct PizzaKind {
    const char* name;
    const char* preparationLine;
    // In the order prepare asks for them, which is also their order in the description.
    std::vector<DescribedIngredient> ingredients;
};

extern const PizzaKind cheesePizza;
extern const PizzaKind clamPizza;
extern const PizzaKind pepperoniPizza;
extern const PizzaKind veggiePizza;

// One row of the pizza kind tests: a kind, and how the version under test makes a pizza of it with
// a fake factory that hands out no `missing` ingredient (a null one), or every ingredient when
// `missing` is empty. It makes no pizza where the version's factories cannot leave that ingredient
// out. Each test program instantiates PizzaKindTest with its own rows.
struct KindRow {
    const PizzaKind* kind;
    std::unique_ptr<PizzaUnderTest> (*makePizza)(const std::string& missing);
};

inline void PrintTo(const KindRow& row, std::ostream* out) {
    *out << row.kind->name;
}

class PizzaKindTest : public testing::TestWithParam<KindRow> {
protected:
    // What the pizzas print comes here, never to the test's report.
    StandardOutputCapture output;
    const PizzaKind& kind = *GetParam().kind;
    const std::unique_ptr<PizzaUnderTest> pizza = GetParam().makePizza("");
};
