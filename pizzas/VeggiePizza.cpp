/*
 * Builds a veggie pizza: prepare takes the ingredients from the factory, and describe turns those
 * already set into text.
 */
#include "pizzas/VeggiePizza.h"

#include "ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <string>
#include <utility>

VeggiePizza::VeggiePizza(PizzaIngredientFactory* factory) : ingredientFactory(factory) {}

void VeggiePizza::setName(std::string newName) {
    storeName(std::move(newName));
}

std::string* VeggiePizza::describe() const {
    auto* description = new std::string(describeCrustSauceAndCheese("\n\tand "));
    // Null until prepare has run. After that three elements are read unchecked, so makeVeggies
    // must return an array of at least three; a, b and c read "a, b, and c."
    if (veggies != nullptr) {
        *description +=
            andThenNewLine + veggies[0] + ", " + veggies[1] + ", and " + veggies[2] + ".";
    }
    return description;
}

void VeggiePizza::prepare() {
    std::cout << "\tPreparing the veggie pizza.\n";
    crust = ingredientFactory->makeCrust();
    sauce = ingredientFactory->makeSauce();
    cheese = ingredientFactory->makeCheese();
    veggies = ingredientFactory->makeVeggies();
}

void VeggiePizza::bake() {
    printBakeStep();
}

void VeggiePizza::cut() {
    printCutStep();
}

void VeggiePizza::box() {
    printBoxStep();
}
