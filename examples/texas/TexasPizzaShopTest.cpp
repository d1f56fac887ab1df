// Texas joins the shared region suites with one row each, so it is held by exactly the checks that
// hold every other region.
#include "examples/texas/TexasPizzaShop.h"
#include "examples/texas/TexasPizzaIngredientFactory.h"
#include "tests/ClassicVersion.h"
#include "tests/IngredientFactoryTest.h"
#include "tests/PizzaShopTest.h"
#include "tests/Region.h"
#include "tests/Rows.h"

#include <gtest/gtest.h>

namespace {

const Region texas{"Texas",
                   "Cornmeal Crust",
                   "Plum Tomato Sauce",
                   "Jalapenos, Onions, Black Olives",
                   "Pepper Jack Cheese",
                   "Thick Sliced Pepperoni",
                   "Frozen Clams",
                   {"CheesePizza", "ClamPizza", "PepperoniPizza", "VeggiePizza"},
                   {"Texas Style Cheese Pizza", "Texas Style Clam Pizza",
                    "Texas Style Pepperoni Pizza", "Texas Style Veggie Pizza"},
                   {"Texas Style Cheese Pizza with Cornmeal Crust and\n"
                    "\tPlum Tomato Sauce topped with Pepper Jack Cheese",
                    "Texas Style Clam Pizza with Cornmeal Crust and\n"
                    "\tPlum Tomato Sauce topped with Pepper Jack Cheese and Frozen Clams",
                    "Texas Style Pepperoni Pizza with Cornmeal Crust and\n"
                    "\tPlum Tomato Sauce topped with Pepper Jack Cheese and\n"
                    "\tThick Sliced Pepperoni",
                    "Texas Style Veggie Pizza with Cornmeal Crust\n"
                    "\tand Plum Tomato Sauce topped with Pepper Jack Cheese and\n"
                    "\tJalapenos, Onions, and Black Olives."}};

} // namespace

struct TexasRegion : RegionRow<Classic, TexasPizzaIngredientFactory, TexasPizzaShop, texas> {};

INSTANTIATE_TYPED_TEST_SUITE_P(Texas, IngredientFactoryTest, TexasRegion, RowNumber);
INSTANTIATE_TYPED_TEST_SUITE_P(Texas, PizzaShopTest, TexasRegion, RowNumber);
