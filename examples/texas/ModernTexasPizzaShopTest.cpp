// Texas's companion joins the shared region suites with one row each, with the Region that holds
// the classic Texas, so both are held by exactly the checks that hold every other region.
#include "examples/texas/TexasPizzaShopTest.h"
#include "examples/texas/modern/TexasPizzaIngredientFactory.h"
#include "examples/texas/modern/TexasPizzaShop.h"
#include "tests/IngredientFactoryTest.h"
#include "tests/PizzaShopTest.h"
#include "tests/Rows.h"
#include "tests/modern/ModernVersion.h"

#include <gtest/gtest.h>

struct TexasRegion
    : RegionRow<Modern, modern::TexasPizzaIngredientFactory, modern::TexasPizzaShop, texas> {};

INSTANTIATE_TYPED_TEST_SUITE_P(ModernTexas, IngredientFactoryTest, TexasRegion, RowNumber);
INSTANTIATE_TYPED_TEST_SUITE_P(ModernTexas, PizzaShopTest, TexasRegion, RowNumber);
