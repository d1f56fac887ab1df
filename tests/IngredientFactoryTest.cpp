#include "ingredients/CaliforniaPizzaIngredientFactory.h"
#include "ingredients/ChicagoPizzaIngredientFactory.h"
#include "ingredients/NYPizzaIngredientFactory.h"
#include "ingredients/PizzaIngredientFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct RegionalIngredients {
    const char* region;
    PizzaIngredientFactory* (*makeFactory)();
    const char* crust;
    const char* sauce;
    std::array<const char*, 3> veggies;
    const char* cheese;
    const char* pepperoni;
    const char* clams;
};

template <typename Factory> PizzaIngredientFactory* newFactory() {
    return new Factory();
}

void PrintTo(const RegionalIngredients& ingredients, std::ostream* out) {
    *out << ingredients.region;
}

std::vector<std::string> veggiesOf(const PizzaIngredientFactory& factory) {
    const std::string* veggies = factory.makeVeggies();
    return {veggies[0], veggies[1], veggies[2]};
}

class IngredientFactoryTest : public testing::TestWithParam<RegionalIngredients> {
protected:
    const PizzaIngredientFactory& factory = *GetParam().makeFactory();
};

TEST_P(IngredientFactoryTest, HandsOutItsRegionsIngredients) {
    const RegionalIngredients& expected = GetParam();
    EXPECT_EQ(*factory.makeCrust(), expected.crust);
    EXPECT_EQ(*factory.makeSauce(), expected.sauce);
    EXPECT_EQ(veggiesOf(factory),
              (std::vector<std::string>{expected.veggies.begin(), expected.veggies.end()}));
    EXPECT_EQ(*factory.makeCheese(), expected.cheese);
    EXPECT_EQ(*factory.makePepperoni(), expected.pepperoni);
    EXPECT_EQ(*factory.makeClams(), expected.clams);
}

TEST_P(IngredientFactoryTest, MakesANewIngredientOnEveryCall) {
    using Make = std::string* (PizzaIngredientFactory::*)() const;
    for (Make make : {&PizzaIngredientFactory::makeCrust, &PizzaIngredientFactory::makeSauce,
                      &PizzaIngredientFactory::makeVeggies, &PizzaIngredientFactory::makeCheese,
                      &PizzaIngredientFactory::makePepperoni, &PizzaIngredientFactory::makeClams}) {
        const std::string* first = (factory.*make)();
        const std::string* second = (factory.*make)();
        EXPECT_NE(first, second);
        EXPECT_EQ(*first, *second);
    }
}

TEST_P(IngredientFactoryTest, TwoFactoriesOfARegionHandOutEqualIngredients) {
    const PizzaIngredientFactory& other = *GetParam().makeFactory();
    EXPECT_EQ(*other.makeCrust(), *factory.makeCrust());
    EXPECT_EQ(veggiesOf(other), veggiesOf(factory));
    EXPECT_EQ(*other.makeClams(), *factory.makeClams());
}

INSTANTIATE_TEST_SUITE_P(
    Regions, IngredientFactoryTest,
    testing::Values(RegionalIngredients{"NewYork",
                                        &newFactory<NYPizzaIngredientFactory>,
                                        "Thin Crust",
                                        "Marinara Sauce",
                                        {"Mushrooms", "Onions", "Red Peppers"},
                                        "Reggiano Cheese",
                                        "Thin Sliced Pepperoni",
                                        "Fresh Clams"},
                    RegionalIngredients{"Chicago",
                                        &newFactory<ChicagoPizzaIngredientFactory>,
                                        "Thick Crust",
                                        "Plum Tomato Sauce",
                                        {"Eggplant", "Spinach", "Black Olives"},
                                        "Mozzarella Cheese",
                                        "Thick Sliced Pepperoni",
                                        "Frozen Clams"},
                    RegionalIngredients{"California",
                                        &newFactory<CaliforniaPizzaIngredientFactory>,
                                        "Very Thin Crust",
                                        "Bruschetta Sauce",
                                        {"Mushrooms", "Spinach", "Black Olives"},
                                        "Goat Cheese",
                                        "Chopped Pepperoni",
                                        "Calamari"}),
    [](const testing::TestParamInfo<RegionalIngredients>& instance) {
        return instance.param.region;
    });

} // namespace
