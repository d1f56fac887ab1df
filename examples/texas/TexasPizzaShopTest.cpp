// Texas joins the shared region suites with one row each, so it is held by exactly the checks that
// hold every other region. Its companion joins them in ModernTexasPizzaShopTest.cpp, with the same
// Region.
#include "examples/texas/TexasPizzaShop.h"
#include "examples/texas/TexasPizzaIngredientFactory.h"
#include "examples/texas/TexasPizzaShopTest.h"
#include "tests/ClassicVersion.h"
#include "tests/IngredientFactoryTest.h"
#include "tests/PizzaShopTest.h"
#include "tests/Rows.h"

#include <gtest/gtest.h>

struct TexasRegion : RegionRow<Classic, TexasPizzaIngredientFactory, TexasPizzaShop, texas> {};

INSTANTIATE_TYPED_TEST_SUITE_P(Texas, IngredientFactoryTest, TexasRegion, RowNumber);
INSTANTIATE_TYPED_TEST_SUITE_P(Texas, PizzaShopTest, TexasRegion, RowNumber);
