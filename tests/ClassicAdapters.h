#pragma once

#include "tests/IngredientFactoryUnderTest.h"
#include "tests/PizzaShopUnderTest.h"
#include "tests/PizzaUnderTest.h"

#include <memory>
#include <string>

class Pizza;
class PizzaIngredientFactory;
class PizzaShop;

// The classic program as the shared tests see it. A row names a class of the program through one of
// the templates below, as in `FactoryRow{&newYork, &classicFactory<NYPizzaIngredientFactory>}`.
// Like the program, the adapters release nothing the program made: its classes have no virtual
// destructors.
std::unique_ptr<IngredientFactoryUnderTest> factoryUnderTest(const PizzaIngredientFactory* factory);
std::unique_ptr<PizzaShopUnderTest> shopUnderTest(const PizzaShop* shop);

// A pizza that makePizza makes with a fake factory, which hands out no `missing` ingredient.
using MakeClassicPizza = Pizza* (*)(PizzaIngredientFactory* factory);
std::unique_ptr<PizzaUnderTest> pizzaUnderTest(MakeClassicPizza makePizza,
                                               const std::string& missing);

template <typename Factory> std::unique_ptr<IngredientFactoryUnderTest> classicFactory() {
    return factoryUnderTest(new Factory());
}

template <typename Shop> std::unique_ptr<PizzaShopUnderTest> classicShop() {
    return shopUnderTest(new Shop());
}

template <typename Kind> Pizza* newPizza(PizzaIngredientFactory* factory) {
    return new Kind(factory);
}

template <typename Kind> std::unique_ptr<PizzaUnderTest> classicPizza(const std::string& missing) {
    return pizzaUnderTest(&newPizza<Kind>, missing);
}

std::unique_ptr<PizzaUnderTest> classicPlainPizza();
