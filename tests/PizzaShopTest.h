#pragma once

#include "tests/PizzaShopUnderTest.h"
#include "tests/Region.h"
#include "tests/StandardOutputCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// One row of the pizza shop tests: a region, and the shop that plays it in the version under test.
// Each test program instantiates PizzaShopTest with its own rows.
struct ShopRow {
    const Region* region;
    std::unique_ptr<PizzaShopUnderTest> (*makeShop)();
};

inline void PrintTo(const ShopRow& row, std::ostream* out) {
    *out << row.region->name;
}

class PizzaShopTest : public testing::TestWithParam<ShopRow> {
protected:
    // What the pizzas print while they are ordered comes here, never to the test's report.
    StandardOutputCapture output;
    const Region& region = *GetParam().region;
    const std::unique_ptr<PizzaShopUnderTest> shop = GetParam().makeShop();
};
