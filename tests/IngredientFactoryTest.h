#pragma once

#include "tests/Region.h"

#include <gtest/gtest.h>

// The ingredient factory suite, written once for every version and region: each test program
// instantiates it with its own RegionRow types. The tests call the program's own factory; its
// version's traits only read what it hands out. Each result is kept while the test looks at it.
template <class Row> class IngredientFactoryTest : public testing::Test {
protected:
    const typename Row::Factory factory{};
};

TYPED_TEST_SUITE_P(IngredientFactoryTest);

TYPED_TEST_P(IngredientFactoryTest, HandsOutItsRegionsIngredients) {
    using Version = typename TypeParam::Version;
    const Region& region = TypeParam::region;
    EXPECT_EQ(Version::text(this->factory.makeCrust()), region.crust);
    EXPECT_EQ(Version::text(this->factory.makeSauce()), region.sauce);
    EXPECT_EQ(Version::veggieTexts(this->factory.makeVeggies()), region.veggies);
    EXPECT_EQ(Version::text(this->factory.makeCheese()), region.cheese);
    EXPECT_EQ(Version::text(this->factory.makePepperoni()), region.pepperoni);
    EXPECT_EQ(Version::text(this->factory.makeClams()), region.clams);
}

TYPED_TEST_P(IngredientFactoryTest, MakesANewIngredientOnEveryCall) {
    using Version = typename TypeParam::Version;
    using Factory = typename TypeParam::Factory;
    // Both results stay alive together, so they can share an address only if the factory handed
    // out one object twice.
    const auto expectTwoObjects = [this](auto make, const char* operation) {
        const auto first = (this->factory.*make)();
        const auto second = (this->factory.*make)();
        EXPECT_NE(Version::objectOf(first), Version::objectOf(second))
            << operation << " handed out one object twice";
    };
    expectTwoObjects(&Factory::makeCrust, "makeCrust");
    expectTwoObjects(&Factory::makeSauce, "makeSauce");
    expectTwoObjects(&Factory::makeVeggies, "makeVeggies");
    expectTwoObjects(&Factory::makeCheese, "makeCheese");
    expectTwoObjects(&Factory::makePepperoni, "makePepperoni");
    expectTwoObjects(&Factory::makeClams, "makeClams");
}

TYPED_TEST_P(IngredientFactoryTest, TwoFactoriesOfARegionHandOutEqualIngredients) {
    using Version = typename TypeParam::Version;
    const typename TypeParam::Factory other{};
    EXPECT_EQ(Version::text(other.makeCrust()), Version::text(this->factory.makeCrust()));
    EXPECT_EQ(Version::veggieTexts(other.makeVeggies()),
              Version::veggieTexts(this->factory.makeVeggies()));
    EXPECT_EQ(Version::text(other.makeClams()), Version::text(this->factory.makeClams()));
}

REGISTER_TYPED_TEST_SUITE_P(IngredientFactoryTest, HandsOutItsRegionsIngredients,
                            MakesANewIngredientOnEveryCall,
                            TwoFactoriesOfARegionHandOutEqualIngredients);
