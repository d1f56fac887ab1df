// The shared unit suites, run over the classic program's regions and kinds, and the one check that
// only the classic program needs.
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
#include "tests/ClassicAdapters.h"
#include "tests/FakeIngredientFactory.h"
#include "tests/IngredientFactoryTest.h"
#include "tests/PizzaShopTest.h"
#include "tests/PizzaTest.h"
#include "tests/Region.h"
#include "tests/StandardOutputCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace {

INSTANTIATE_TEST_SUITE_P(
    Classic, IngredientFactoryTest,
    testing::Values(FactoryRow{&newYork, &classicFactory<NYPizzaIngredientFactory>},
                    FactoryRow{&chicago, &classicFactory<ChicagoPizzaIngredientFactory>},
                    FactoryRow{&california, &classicFactory<CaliforniaPizzaIngredientFactory>}),
    testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Classic, PizzaShopTest,
                         testing::Values(ShopRow{&newYork, &classicShop<NYPizzaShop>},
                                         ShopRow{&chicago, &classicShop<ChicagoPizzaShop>},
                                         ShopRow{&california, &classicShop<CaliforniaPizzaShop>}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Classic, PizzaKindTest,
                         testing::Values(KindRow{&cheesePizza, &classicPizza<CheesePizza>},
                                         KindRow{&clamPizza, &classicPizza<ClamPizza>},
                                         KindRow{&pepperoniPizza, &classicPizza<PepperoniPizza>},
                                         KindRow{&veggiePizza, &classicPizza<VeggiePizza>}),
                         testing::PrintToStringParamName());

// Only the classic program can make a plain Pizza.
TEST(ClassicPizzaTest, PlainPizzaHasNoDescriptionAndItsStepsDoNothing) {
    const StandardOutputCapture output;
    const std::unique_ptr<PizzaUnderTest> plain = classicPlainPizza();
    plain->setName("Test Pizza");
    plain->prepare();
    plain->bake();
    plain->cut();
    plain->box();
    EXPECT_EQ(plain->describe(), std::nullopt);
    EXPECT_EQ(output.text(), "");
}

// Only the classic describe hands over a string of its own, which the caller keeps.
TEST(ClassicPizzaTest, EveryDescribeGivesANewString) {
    FakeIngredientFactory factory;
    const std::array<Pizza*, 4> pizzas{new CheesePizza(&factory), new ClamPizza(&factory),
                                       new PepperoniPizza(&factory), new VeggiePizza(&factory)};
    for (Pizza* pizza : pizzas) {
        const StandardOutputCapture preparationLine;
        pizza->prepare();
        const std::string* first = pizza->describe();
        const std::string* second = pizza->describe();
        SCOPED_TRACE(*first);
        EXPECT_NE(first, second);
        EXPECT_EQ(*first, *second);
    }
}

} // namespace
