// The shared unit suites, run over the modern program's regions and kinds.
#include "modern/ingredients/CaliforniaPizzaIngredientFactory.h"
#include "modern/ingredients/ChicagoPizzaIngredientFactory.h"
#include "modern/ingredients/NYPizzaIngredientFactory.h"
#include "modern/ordering/CaliforniaPizzaShop.h"
#include "modern/ordering/ChicagoPizzaShop.h"
#include "modern/ordering/NYPizzaShop.h"
#include "modern/pizzas/CheesePizza.h"
#include "modern/pizzas/ClamPizza.h"
#include "modern/pizzas/PepperoniPizza.h"
#include "modern/pizzas/VeggiePizza.h"
#include "tests/IngredientFactoryTest.h"
#include "tests/PizzaShopTest.h"
#include "tests/PizzaTest.h"
#include "tests/Region.h"
#include "tests/modern/ModernAdapters.h"

#include <gtest/gtest.h>

namespace {

INSTANTIATE_TEST_SUITE_P(
    Modern, IngredientFactoryTest,
    testing::Values(FactoryRow{&newYork, &modernFactory<modern::NYPizzaIngredientFactory>},
                    FactoryRow{&chicago, &modernFactory<modern::ChicagoPizzaIngredientFactory>},
                    FactoryRow{&california,
                               &modernFactory<modern::CaliforniaPizzaIngredientFactory>}),
    testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Modern, PizzaShopTest,
                         testing::Values(ShopRow{&newYork, &modernShop<modern::NYPizzaShop>},
                                         ShopRow{&chicago, &modernShop<modern::ChicagoPizzaShop>},
                                         ShopRow{&california,
                                                 &modernShop<modern::CaliforniaPizzaShop>}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Modern, PizzaKindTest,
                         testing::Values(KindRow{&cheesePizza, &modernPizza<modern::CheesePizza>},
                                         KindRow{&clamPizza, &modernPizza<modern::ClamPizza>},
                                         KindRow{&pepperoniPizza,
                                                 &modernPizza<modern::PepperoniPizza>},
                                         KindRow{&veggiePizza, &modernPizza<modern::VeggiePizza>}),
                         testing::PrintToStringParamName());

} // namespace
