// The composed shop joins the shared shop suite for the three regions it plays, so it is held to
// exactly what holds NYPizzaShop, ChicagoPizzaShop and CaliforniaPizzaShop.
#include "examples/one-shop/ComposedPizzaShop.h"
#include "examples/one-shop/RegionalShops.h"
#include "support/StandardOutputCapture.h"
#include "tests/ClassicVersion.h"
#include "tests/PizzaShopTest.h"
#include "tests/Region.h"
#include "tests/Rows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>

// Each region is a value of the one shop class, not a class of its own: its row makes that value.
struct NewYork : ShopRow<Classic, ComposedPizzaShop, newYork> {
    static Shop makeShop() { return newYorkPizzaShop(); }
};
struct Chicago : ShopRow<Classic, ComposedPizzaShop, chicago> {
    static Shop makeShop() { return chicagoPizzaShop(); }
};
struct California : ShopRow<Classic, ComposedPizzaShop, california> {
    static Shop makeShop() { return californiaPizzaShop(); }
};

namespace {

using Regions = testing::Types<NewYork, Chicago, California>;

INSTANTIATE_TYPED_TEST_SUITE_P(OneShop, PizzaShopTest, Regions, RowNumber);

} // namespace

namespace {

// Every row above is its own ctest process, one region each. One process with a shop of every
// region, each ordering every kind on its menu, checks that each composed shop makes its pizzas
// with its own factory, not one that the shops share, whichever shop ordered first.
TEST(ComposedPizzaShopTest, ShopsOfEveryRegionInOneProcessUseTheirOwnIngredients) {
    const StandardOutputCapture steps;
    const std::array<std::pair<ComposedPizzaShop, const Region*>, 3> shops{{
        {newYorkPizzaShop(), &newYork},
        {chicagoPizzaShop(), &chicago},
        {californiaPizzaShop(), &california},
    }};
    for (const auto& [shop, region] : shops) {
        SCOPED_TRACE(region->name);
        for (std::size_t i = 0; i < keywords.size(); ++i) {
            if (!region->makes(i)) {
                continue;
            }
            const Pizza* pizza = shop.orderPizza(keywords.at(i));
            ASSERT_NE(pizza, nullptr);
            EXPECT_EQ(Classic::describe(*pizza), std::string(region->descriptions.at(i)));
        }
    }
}

} // namespace
