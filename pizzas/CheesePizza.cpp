#include "pizzas/CheesePizza.h"

#include "ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <string>
#include <utility>

// readme: client
CheesePizza::CheesePizza(PizzaIngredientFactory* factory) : ingredientFactory(factory) {}
// readme: end

void CheesePizza::setName(std::string newName) {
    storeName(std::move(newName));
}

std::string* CheesePizza::describe() const {
    return new std::string(describeCrustSauceAndCheese(andThenNewLine));
}

// readme: client
void CheesePizza::prepare() {
    std::cout << "\tPreparing the cheese pizza.\n";
    crust = ingredientFactory->makeCrust();
    sauce = ingredientFactory->makeSauce();
    cheese = ingredientFactory->makeCheese();
}
// readme: end

void CheesePizza::bake() {
    printBakeStep();
}

void CheesePizza::cut() {
    printCutStep();
}

void CheesePizza::box() {
    printBoxStep();
}
