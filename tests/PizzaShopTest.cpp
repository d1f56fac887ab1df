#include "ordering/PizzaShop.h"
#include "ordering/CaliforniaPizzaShop.h"
#include "ordering/ChicagoPizzaShop.h"
#include "ordering/NYPizzaShop.h"
#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/Pizza.h"
#include "pizzas/VeggiePizza.h"
#include "tests/StandardOutputCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace {

struct KindOfPizza {
    const char* keyword;
    std::type_index pizzaClass;
};

const std::array<KindOfPizza, 4> kinds{{{"cheese", typeid(CheesePizza)},
                                        {"clam", typeid(ClamPizza)},
                                        {"pepperoni", typeid(PepperoniPizza)},
                                        {"veggie", typeid(VeggiePizza)}}};

struct RegionalShop {
    const char* region;
    PizzaShop* (*makeShop)();
    // In the order of the kinds above.
    std::array<const char*, 4> styleNames;
    const char* cheesePizzaDescription;
};

void PrintTo(const RegionalShop& shop, std::ostream* out) {
    *out << shop.region;
}

template <typename Shop> PizzaShop* newShop() {
    return new Shop();
}

class PizzaShopTest : public testing::TestWithParam<RegionalShop> {
protected:
    const PizzaShop& shop = *GetParam().makeShop();
};

TEST_P(PizzaShopTest, MakesEachKindUnderItsStyleName) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const KindOfPizza& kind = kinds.at(i);
        SCOPED_TRACE(kind.keyword);
        const Pizza* pizza = shop.makePizza(kind.keyword);
        ASSERT_NE(pizza, nullptr);
        EXPECT_EQ(std::type_index(typeid(*pizza)), kind.pizzaClass);
        EXPECT_EQ(*pizza->describe(), std::string(GetParam().styleNames.at(i)) + " with ");
    }
}

TEST_P(PizzaShopTest, OrderPreparesBakesCutsAndBoxesWithTheShopsIngredients) {
    StandardOutputCapture output;
    const Pizza* pizza = shop.orderPizza("cheese");
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(output.text(), "\tPreparing the cheese pizza.\n"
                             "\tBake at 400 for 25 minutes.\n"
                             "\tCuting the pizza into diagonal slices.\n"
                             "\tPlacing pizza in official pizza store box.\n");
    EXPECT_EQ(*pizza->describe(), GetParam().cheesePizzaDescription);
}

// Each keyword's near misses: another case, a prefix, an extension, a leading and a trailing space.
constexpr std::array<std::array<const char*, 5>, 4> nearMisses{{
    {"Cheese", "chees", "cheesecake", " cheese", "cheese "},
    {"CLAM", "cla", "clams", " clam", "clam "},
    {"Pepperoni", "pepper", "pepperonis", " pepperoni", "pepperoni "},
    {"Veggie", "veg", "veggies", " veggie", "veggie "},
}};

TEST_P(PizzaShopTest, NearMissOfAKeywordGivesNoPizzaAndPrintsNothing) {
    const auto expectNoPizza = [this](const char* keyword) {
        SCOPED_TRACE(testing::Message() << '"' << keyword << '"');
        StandardOutputCapture output;
        EXPECT_EQ(shop.makePizza(keyword), nullptr);
        EXPECT_EQ(shop.orderPizza(keyword), nullptr);
        EXPECT_EQ(output.text(), "");
    };
    for (const auto& missesOfOneKeyword : nearMisses) {
        for (const char* keyword : missesOfOneKeyword) {
            expectNoPizza(keyword);
        }
    }
    expectNoPizza("");
}

TEST_P(PizzaShopTest, TwoOrdersOfOneKindGiveTwoPizzas) {
    StandardOutputCapture output;
    EXPECT_NE(shop.orderPizza("clam"), shop.orderPizza("clam"));
}

INSTANTIATE_TEST_SUITE_P(
    Regions, PizzaShopTest,
    testing::Values(RegionalShop{"NewYork",
                                 &newShop<NYPizzaShop>,
                                 {"New York Style Cheese Pizza", "New York Style Clam Pizza",
                                  "New York Style Pepperoni Pizza", "New York Style Veggie Pizza"},
                                 "New York Style Cheese Pizza with Thin Crust and\n"
                                 "\tMarinara Sauce topped with Reggiano Cheese"},
                    RegionalShop{"Chicago",
                                 &newShop<ChicagoPizzaShop>,
                                 {"Chicago Style Cheese Pizza", "Chicago Style Clam Pizza",
                                  "Chicago Style Pepperoni Pizza", "Chicago Style Veggie Pizza"},
                                 "Chicago Style Cheese Pizza with Thick Crust and\n"
                                 "\tPlum Tomato Sauce topped with Mozzarella Cheese"},
                    RegionalShop{"California",
                                 &newShop<CaliforniaPizzaShop>,
                                 {"California Style Cheese Pizza", "California Style Clam Pizza",
                                  "California Style Pepperoni Pizza",
                                  "California Style Veggie Pizza"},
                                 "California Style Cheese Pizza with Very Thin Crust and\n"
                                 "\tBruschetta Sauce topped with Goat Cheese"}),
    [](const testing::TestParamInfo<RegionalShop>& instance) { return instance.param.region; });

} // namespace
