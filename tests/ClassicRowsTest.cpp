// The shared unit suites, run over the classic program's regions and kinds, and the checks that
// only the classic program needs: a plain Pizza, a missing ingredient, a describe's own string.
#include "ingredients/CaliforniaPizzaIngredientFactory.h"
#include "ingredients/ChicagoPizzaIngredientFactory.h"
#include "ingredients/NYPizzaIngredientFactory.h"
#include "ordering/CaliforniaPizzaShop.h"
#include "ordering/ChicagoPizzaShop.h"
#include "ordering/NYPizzaShop.h"
#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/Pizza.h"
#include "pizzas/VeggiePizza.h"
#include "support/StandardOutputCapture.h"
#include "tests/ClassicVersion.h"
#include "tests/FakeIngredientFactory.h"
#include "tests/IngredientFactoryTest.h"
#include "tests/PizzaKind.h"
#include "tests/PizzaShopTest.h"
#include "tests/PizzaTest.h"
#include "tests/Region.h"
#include "tests/Rows.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

struct NewYork : RegionRow<Classic, NYPizzaIngredientFactory, NYPizzaShop, newYork> {};
struct Chicago : RegionRow<Classic, ChicagoPizzaIngredientFactory, ChicagoPizzaShop, chicago> {};
struct California
    : RegionRow<Classic, CaliforniaPizzaIngredientFactory, CaliforniaPizzaShop, california> {};
struct Cheese : KindRow<Classic, CheesePizza, cheesePizza> {};
struct Clam : KindRow<Classic, ClamPizza, clamPizza> {};
struct Pepperoni : KindRow<Classic, PepperoniPizza, pepperoniPizza> {};
struct Veggie : KindRow<Classic, VeggiePizza, veggiePizza> {};

namespace {

using Regions = testing::Types<NewYork, Chicago, California>;
using Kinds = testing::Types<Cheese, Clam, Pepperoni, Veggie>;

INSTANTIATE_TYPED_TEST_SUITE_P(Classic, IngredientFactoryTest, Regions, RowNumber);
INSTANTIATE_TYPED_TEST_SUITE_P(Classic, PizzaShopTest, Regions, RowNumber);
INSTANTIATE_TYPED_TEST_SUITE_P(Classic, PizzaKindTest, Kinds, RowNumber);

// Only a classic factory can hand out nothing, and the classic describe leaves out what is missing.
template <class Row> class ClassicPizzaKindTest : public testing::Test {
protected:
    StandardOutputCapture output;
    FakeIngredientFactory::Record record;
};

TYPED_TEST_SUITE(ClassicPizzaKindTest, Kinds, RowNumber);

TYPED_TEST(ClassicPizzaKindTest, DescribeLeavesOutExactlyAMissingIngredient) {
    const PizzaKind& kind = TypeParam::kind;
    for (const DescribedIngredient& missing : kind.ingredients) {
        SCOPED_TRACE(missing.ingredient);
        Pizza* pizza = new
            typename TypeParam::Kind(new FakeIngredientFactory(this->record, missing.ingredient));
        pizza->setName("Test Pizza");
        pizza->prepare();
        EXPECT_EQ(Classic::describe(*pizza), kind.description(missing.ingredient));
    }
}

// Only the classic describe hands over a string of its own, which the caller keeps.
TYPED_TEST(ClassicPizzaKindTest, EveryDescribeGivesANewString) {
    Pizza* pizza = TypeParam::withFake(this->record);
    pizza->prepare();
    const std::string* first = pizza->describe();
    const std::string* second = pizza->describe();
    EXPECT_NE(first, second);
    EXPECT_EQ(*first, *second);
}

// Only the classic program can make a plain Pizza.
TEST(ClassicPizzaTest, PlainPizzaHasNoDescriptionAndItsStepsDoNothing) {
    const StandardOutputCapture output;
    auto* plain = new Pizza();
    plain->setName("Test Pizza");
    plain->prepare();
    plain->bake();
    plain->cut();
    plain->box();
    EXPECT_EQ(Classic::describe(*plain), std::nullopt);
    EXPECT_EQ(output.text(), "");
}

} // namespace
