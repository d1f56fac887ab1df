#pragma once

#include "examples/one-shop/ComposedPizzaShop.h"

// The three regions as values of the one shop class: each a factory and a menu.
ComposedPizzaShop newYorkPizzaShop();
ComposedPizzaShop chicagoPizzaShop();
ComposedPizzaShop californiaPizzaShop();
