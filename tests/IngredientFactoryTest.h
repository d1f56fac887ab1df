#pragma once

#include "tests/IngredientFactoryUnderTest.h"
#include "tests/Region.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// One row of the ingredient factory tests: a region, and the factory that plays it in the version
// under test. Each test program instantiates IngredientFactoryTest with its own rows.
struct FactoryRow {
    const Region* region;
    std::unique_ptr<IngredientFactoryUnderTest> (*makeFactory)();
};

inline void PrintTo(const FactoryRow& row, std::ostream* out) {
    *out << row.region->name;
}

class IngredientFactoryTest : public testing::TestWithParam<FactoryRow> {
protected:
    const Region& region = *GetParam().region;
    const std::unique_ptr<IngredientFactoryUnderTest> factory = GetParam().makeFactory();
};
