#pragma once

#include "modern/ingredients/PizzaIngredientFactory.h"
#include "modern/ordering/PizzaShop.h"
#include "modern/pizzas/Pizza.h"
#include "tests/IngredientFactoryUnderTest.h"
#include "tests/PizzaShopUnderTest.h"
#include "tests/PizzaUnderTest.h"

#include <memory>
#include <string>
#include <utility>

// The modern program as the shared tests see it. A row names a class of the program through one of
// the templates below, as in `ShopRow{&newYork, &modernShop<modern::NYPizzaShop>}`. Each adapter
// owns what it was given and everything handed out to it, and releases it all when it goes.
std::unique_ptr<IngredientFactoryUnderTest>
factoryUnderTest(std::unique_ptr<const modern::PizzaIngredientFactory> factory);
std::unique_ptr<PizzaShopUnderTest> shopUnderTest(std::unique_ptr<const modern::PizzaShop> shop);

// A pizza that makePizza makes with a fake factory, which hands out no `missing` ingredient; none
// when `missing` is the veggies, which every modern factory hands out, always three.
using MakeModernPizza =
    std::unique_ptr<modern::Pizza> (*)(std::unique_ptr<modern::PizzaIngredientFactory> factory);
std::unique_ptr<PizzaUnderTest> pizzaUnderTest(MakeModernPizza makePizza,
                                               const std::string& missing);

template <typename Factory> std::unique_ptr<IngredientFactoryUnderTest> modernFactory() {
    return factoryUnderTest(std::make_unique<Factory>());
}

template <typename Shop> std::unique_ptr<PizzaShopUnderTest> modernShop() {
    return shopUnderTest(std::make_unique<Shop>());
}

template <typename Kind>
std::unique_ptr<modern::Pizza> newPizza(std::unique_ptr<modern::PizzaIngredientFactory> factory) {
    return std::make_unique<Kind>(std::move(factory));
}

template <typename Kind> std::unique_ptr<PizzaUnderTest> modernPizza(const std::string& missing) {
    return pizzaUnderTest(&newPizza<Kind>, missing);
}
