#include "pizzas/ClamPizza.h"

#include "ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <string>
#include <utility>

ClamPizza::ClamPizza(PizzaIngredientFactory* factory) : ingredientFactory(factory) {}

void ClamPizza::setName(std::string newName) {
    storeName(std::move(newName));
}

std::string* ClamPizza::describe() const {
    auto* description = new std::string(describeCrustSauceAndCheese(andThenNewLine));
    if (clams != nullptr) {
        *description += " and " + *clams;
    }
    return description;
}

void ClamPizza::prepare() {
    std::cout << "\tPreparing the clam pizza.\n";
    crust = ingredientFactory->makeCrust();
    sauce = ingredientFactory->makeSauce();
    cheese = ingredientFactory->makeCheese();
    clams = ingredientFactory->makeClams();
}

void ClamPizza::bake() {
    printBakeStep();
}

void ClamPizza::cut() {
    printCutStep();
}

void ClamPizza::box() {
    printBoxStep();
}
