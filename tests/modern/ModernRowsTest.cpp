// The shared unit suites, run over the companion's regions and kinds.
#include "tests/modern/ModernRows.h"
#include "tests/IngredientFactoryTest.h"
#include "tests/PizzaShopTest.h"
#include "tests/PizzaTest.h"
#include "tests/Rows.h"

#include <gtest/gtest.h>

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Modern, IngredientFactoryTest, ModernRegions, RowNumber);
INSTANTIATE_TYPED_TEST_SUITE_P(Modern, PizzaShopTest, ModernRegions, RowNumber);
INSTANTIATE_TYPED_TEST_SUITE_P(Modern, PizzaKindTest, ModernKinds, RowNumber);

} // namespace
