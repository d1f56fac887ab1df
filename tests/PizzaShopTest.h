#pragma once

#include "support/StandardOutputCapture.h"
#include "tests/PerKeyword.h"
#include "tests/Region.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// The pizza shop suite, written once for every version and region: each test program instantiates
// it with its own rows, each a type with the version's traits (Version), the Region it plays
// (region), how to make its shop (Shop, makeShop) and how to name its pizzas' classes (className),
// as ShopRow has them. The tests call the program's own shop; the version's traits only read the
// pizzas it hands back. Each test orders only the kinds on the shop's menu (Region::makes), and
// holds the others to giving no pizza.
template <class Row> class PizzaShopTest : public testing::Test {
protected:
    // What the pizzas print while they are ordered comes here, never to the test's report.
    StandardOutputCapture output;
    const typename Row::Shop shop = Row::makeShop();
};

// Each keyword's near misses, in the order of keywords: another case, a prefix and an extension;
// and, below, the keyword with a leading and with a trailing space.
inline constexpr PerKeyword<KeywordTable::OtherCaseMisses> otherCaseMisses{"Cheese", "CLAM",
                                                                           "Pepperoni", "Veggie"};
inline constexpr PerKeyword<KeywordTable::PrefixMisses> prefixMisses{"chees", "cla", "pepper",
                                                                     "veg"};
inline constexpr PerKeyword<KeywordTable::ExtensionMisses> extensionMisses{"cheesecake", "clams",
                                                                           "pepperonis", "veggies"};

// The keywords of the kinds on the shop's menu, or off it, in the order of keywords.
inline std::vector<std::string> keywordsOf(const Region& region, bool onTheMenu) {
    std::vector<std::string> chosen;
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (region.makes(i) == onTheMenu) {
            chosen.emplace_back(keywords.at(i));
        }
    }
    return chosen;
}

TYPED_TEST_SUITE_P(PizzaShopTest);

TYPED_TEST_P(PizzaShopTest, MakesEachKindAsItsRegionsClassUnderItsStyleName) {
    using Version = typename TypeParam::Version;
    const Region& region = TypeParam::region;
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (!region.makes(i)) {
            continue;
        }
        SCOPED_TRACE(keywords.at(i));
        const auto pizza = this->shop.makePizza(keywords.at(i));
        ASSERT_NE(pizza, nullptr) << "no pizza, though the row puts the kind on the menu as "
                                  << region.pizzaClasses.at(i);
        EXPECT_EQ(TypeParam::className(*pizza), region.pizzaClasses.at(i));
        EXPECT_EQ(Version::describe(*pizza), std::string(region.styleNames.at(i)) + " with ");
    }
}

TYPED_TEST_P(PizzaShopTest, OrderPreparesBakesCutsAndBoxesEachKindWithTheShopsIngredients) {
    using Version = typename TypeParam::Version;
    const Region& region = TypeParam::region;
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (!region.makes(i)) {
            continue;
        }
        SCOPED_TRACE(keywords.at(i));
        const StandardOutputCapture steps;
        const auto pizza = this->shop.orderPizza(keywords.at(i));
        ASSERT_NE(pizza, nullptr) << "no pizza, though the row puts the kind on the menu as "
                                  << region.pizzaClasses.at(i);
        EXPECT_EQ(steps.text(), std::string(region.preparations.at(i)) +
                                    "\tBake at 400 for 25 minutes.\n"
                                    "\tCuting the pizza into diagonal slices.\n"
                                    "\tPlacing pizza in official pizza store box.\n");
        EXPECT_EQ(Version::describe(*pizza), std::string(region.descriptions.at(i)));
    }
}

TYPED_TEST_P(PizzaShopTest, NearMissOrUnknownKindGivesNoPizzaAndPrintsNothing) {
    const auto expectNoPizza = [this](const std::string& keyword) {
        SCOPED_TRACE(testing::Message() << '"' << keyword << '"');
        const StandardOutputCapture printed;
        EXPECT_EQ(this->shop.makePizza(keyword), nullptr);
        EXPECT_EQ(this->shop.orderPizza(keyword), nullptr);
        EXPECT_EQ(printed.text(), "");
    };
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        const std::string keyword = keywords.at(i);
        for (const std::string& nearMiss :
             {std::string(otherCaseMisses.at(i)), std::string(prefixMisses.at(i)),
              std::string(extensionMisses.at(i)), " " + keyword, keyword + " "}) {
            expectNoPizza(nearMiss);
        }
    }
    // And each kind off the shop's menu, a kind that no shop makes, and no kind at all.
    for (const std::string& offTheMenu : keywordsOf(TypeParam::region, false)) {
        expectNoPizza(offTheMenu);
    }
    expectNoPizza("hawaiian");
    expectNoPizza("");
}

TYPED_TEST_P(PizzaShopTest, TwoOrdersOfOneKindGiveTwoPizzas) {
    const std::vector<std::string> menu = keywordsOf(TypeParam::region, true);
    ASSERT_FALSE(menu.empty()) << "a shop that makes no kind";
    const auto first = this->shop.orderPizza(menu.front());
    const auto second = this->shop.orderPizza(menu.front());
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_NE(&*first, &*second);
}

REGISTER_TYPED_TEST_SUITE_P(PizzaShopTest, MakesEachKindAsItsRegionsClassUnderItsStyleName,
                            OrderPreparesBakesCutsAndBoxesEachKindWithTheShopsIngredients,
                            NearMissOrUnknownKindGivesNoPizzaAndPrintsNothing,
                            TwoOrdersOfOneKindGiveTwoPizzas);
