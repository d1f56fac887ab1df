// The composed shop joins the shared shop suite for the three regions it plays, so it is held to
// exactly what holds NYPizzaShop, ChicagoPizzaShop and CaliforniaPizzaShop.
#include "examples/one-shop/ComposedPizzaShop.h"
#include "examples/one-shop/RegionalShops.h"
#include "tests/ClassicVersion.h"
#include "tests/PizzaShopTest.h"
#include "tests/Region.h"
#include "tests/Rows.h"

#include <gtest/gtest.h>

// Each region is a value of the one shop class, not a class of its own: its row makes that value.
struct NewYork {
    using Version = Classic;
    using Shop = ComposedPizzaShop;
    static Shop makeShop() { return newYorkPizzaShop(); }
    static constexpr const Region& region = newYork;
};
struct Chicago {
    using Version = Classic;
    using Shop = ComposedPizzaShop;
    static Shop makeShop() { return chicagoPizzaShop(); }
    static constexpr const Region& region = chicago;
};
struct California {
    using Version = Classic;
    using Shop = ComposedPizzaShop;
    static Shop makeShop() { return californiaPizzaShop(); }
    static constexpr const Region& region = california;
};

namespace {

using Regions = testing::Types<NewYork, Chicago, California>;

INSTANTIATE_TYPED_TEST_SUITE_P(OneShop, PizzaShopTest, Regions, RowNumber);

} // namespace
