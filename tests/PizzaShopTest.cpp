#include "tests/PizzaShopTest.h"

#include "tests/PizzaShopUnderTest.h"
#include "tests/StandardOutputCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

struct KindOfPizza {
    const char* keyword;
    const char* className;
};

// In the order of a region's style names and descriptions.
constexpr std::array<KindOfPizza, 4> kinds{{{"cheese", "CheesePizza"},
                                            {"clam", "ClamPizza"},
                                            {"pepperoni", "PepperoniPizza"},
                                            {"veggie", "VeggiePizza"}}};

TEST_P(PizzaShopTest, MakesEachKindUnderItsStyleName) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const KindOfPizza& kind = kinds.at(i);
        SCOPED_TRACE(kind.keyword);
        const std::optional<ServedPizza> pizza = shop->makePizza(kind.keyword);
        ASSERT_TRUE(pizza.has_value());
        EXPECT_EQ(pizza->className, kind.className);
        EXPECT_EQ(pizza->description, std::string(region.styleNames.at(i)) + " with ");
    }
}

TEST_P(PizzaShopTest, OrderPreparesBakesCutsAndBoxesEachKindWithTheShopsIngredients) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const KindOfPizza& kind = kinds.at(i);
        SCOPED_TRACE(kind.keyword);
        const StandardOutputCapture steps;
        const std::optional<ServedPizza> pizza = shop->orderPizza(kind.keyword);
        ASSERT_TRUE(pizza.has_value());
        EXPECT_EQ(steps.text(), "\tPreparing the " + std::string(kind.keyword) +
                                    " pizza.\n"
                                    "\tBake at 400 for 25 minutes.\n"
                                    "\tCuting the pizza into diagonal slices.\n"
                                    "\tPlacing pizza in official pizza store box.\n");
        EXPECT_EQ(pizza->description, std::string(region.descriptions.at(i)));
    }
}

// Each keyword's near misses: another case, a prefix, an extension, a leading and a trailing space.
constexpr std::array<std::array<const char*, 5>, 4> nearMisses{{
    {"Cheese", "chees", "cheesecake", " cheese", "cheese "},
    {"CLAM", "cla", "clams", " clam", "clam "},
    {"Pepperoni", "pepper", "pepperonis", " pepperoni", "pepperoni "},
    {"Veggie", "veg", "veggies", " veggie", "veggie "},
}};

TEST_P(PizzaShopTest, NearMissOrUnknownKindGivesNoPizzaAndPrintsNothing) {
    const auto expectNoPizza = [this](const char* keyword) {
        SCOPED_TRACE(testing::Message() << '"' << keyword << '"');
        const StandardOutputCapture printed;
        EXPECT_FALSE(shop->makePizza(keyword).has_value());
        EXPECT_FALSE(shop->orderPizza(keyword).has_value());
        EXPECT_EQ(printed.text(), "");
    };
    for (const auto& missesOfOneKeyword : nearMisses) {
        for (const char* keyword : missesOfOneKeyword) {
            expectNoPizza(keyword);
        }
    }
    // And a kind that no shop makes, and no kind at all.
    expectNoPizza("hawaiian");
    expectNoPizza("");
}

TEST_P(PizzaShopTest, TwoOrdersOfOneKindGiveTwoPizzas) {
    const std::optional<ServedPizza> first = shop->orderPizza("clam");
    const std::optional<ServedPizza> second = shop->orderPizza("clam");
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_NE(first->object, second->object);
}

} // namespace
