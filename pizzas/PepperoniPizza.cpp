/*
 * Builds a pepperoni pizza from what one ingredient factory makes, leaving the name and the
 * printed steps to the base class. prepare fills the fields that describe reads, so it has to run
 * first for a full description.
 */
#include "pizzas/PepperoniPizza.h"

#include "ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <string>
#include <utility>

PepperoniPizza::PepperoniPizza(PizzaIngredientFactory* factory) : ingredientFactory(factory) {}

void PepperoniPizza::setName(std::string newName) {
    storeName(std::move(newName));
}

std::string* PepperoniPizza::describe() const {
    auto* description = new std::string(describeCrustSauceAndCheese(andThenNewLine));
    // Null until prepare has run; the text then ends with the shared start.
    if (pepperoni != nullptr) {
        *description += andThenNewLine + *pepperoni;
    }
    return description;
}

void PepperoniPizza::prepare() {
    std::cout << "\tPreparing the pepperoni pizza.\n";
    crust = ingredientFactory->makeCrust();
    sauce = ingredientFactory->makeSauce();
    cheese = ingredientFactory->makeCheese();
    pepperoni = ingredientFactory->makePepperoni();
}

void PepperoniPizza::bake() {
    printBakeStep();
}

void PepperoniPizza::cut() {
    printCutStep();
}

void PepperoniPizza::box() {
    printBoxStep();
}
