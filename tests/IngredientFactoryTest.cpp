#include "tests/IngredientFactoryTest.h"

#include "tests/IngredientFactoryUnderTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST_P(IngredientFactoryTest, HandsOutItsRegionsIngredients) {
    EXPECT_EQ(factory->makeCrust().text, region.crust);
    EXPECT_EQ(factory->makeSauce().text, region.sauce);
    EXPECT_EQ(factory->makeVeggies().text, region.veggies);
    EXPECT_EQ(factory->makeCheese().text, region.cheese);
    EXPECT_EQ(factory->makePepperoni().text, region.pepperoni);
    EXPECT_EQ(factory->makeClams().text, region.clams);
}

TEST_P(IngredientFactoryTest, MakesANewIngredientOnEveryCall) {
    using Make = HandOut (IngredientFactoryUnderTest::*)();
    for (Make make :
         {&IngredientFactoryUnderTest::makeCrust, &IngredientFactoryUnderTest::makeSauce,
          &IngredientFactoryUnderTest::makeVeggies, &IngredientFactoryUnderTest::makeCheese,
          &IngredientFactoryUnderTest::makePepperoni, &IngredientFactoryUnderTest::makeClams}) {
        const HandOut first = (*factory.*make)();
        const HandOut second = (*factory.*make)();
        SCOPED_TRACE(first.text);
        EXPECT_NE(first.object, second.object) << "one object, handed out twice";
        EXPECT_EQ(first.text, second.text);
    }
}

TEST_P(IngredientFactoryTest, TwoFactoriesOfARegionHandOutEqualIngredients) {
    const std::unique_ptr<IngredientFactoryUnderTest> other = GetParam().makeFactory();
    EXPECT_EQ(other->makeCrust().text, factory->makeCrust().text);
    EXPECT_EQ(other->makeVeggies().text, factory->makeVeggies().text);
    EXPECT_EQ(other->makeClams().text, factory->makeClams().text);
}

} // namespace
