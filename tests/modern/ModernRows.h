/*
 * Binds the regions and pizza kinds of the modern program to the shared typed suites at compile
 * time. Each row is an empty struct that takes all it has from RegionRow or KindRow, instantiated
 * with the Modern traits, the classes under test and one named constant. The two type lists at the
 * end are what a typed suite is instantiated with, so a new row is run only once it is in its list
 * too.
 */
#pragma once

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
#include "tests/PizzaKind.h"
#include "tests/Region.h"
#include "tests/Rows.h"
#include "tests/modern/ModernVersion.h"

#include <gtest/gtest.h>

// The companion's regions and kinds, as rows of the typed suites: the shared ones and the
// ownership tests.
struct NewYork : RegionRow<Modern, modern::NYPizzaIngredientFactory, modern::NYPizzaShop, newYork> {
};
struct Chicago
    : RegionRow<Modern, modern::ChicagoPizzaIngredientFactory, modern::ChicagoPizzaShop, chicago> {
};
struct California : RegionRow<Modern, modern::CaliforniaPizzaIngredientFactory,
                              modern::CaliforniaPizzaShop, california> {};
// A kind's row names no ingredient factory, unlike a region's.
struct Cheese : KindRow<Modern, modern::CheesePizza, cheesePizza> {};
struct Clam : KindRow<Modern, modern::ClamPizza, clamPizza> {};
struct Pepperoni : KindRow<Modern, modern::PepperoniPizza, pepperoniPizza> {};
struct Veggie : KindRow<Modern, modern::VeggiePizza, veggiePizza> {};

using ModernRegions = testing::Types<NewYork, Chicago, California>;
using ModernKinds = testing::Types<Cheese, Clam, Pepperoni, Veggie>;
