#include "modern/pizzas/CheesePizza.h"

#include "modern/ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace modern {

CheesePizza::CheesePizza(std::unique_ptr<PizzaIngredientFactory> factory)
    : ingredientFactory(std::move(factory)) {}

void CheesePizza::setName(std::string newName) {
    storeName(std::move(newName));
}

std::optional<std::string> CheesePizza::describe() const {
    return describeCrustSauceAndCheese(andThenNewLine);
}

void CheesePizza::prepare() {
    std::cout << "\tPreparing the cheese pizza.\n";
    crust = ingredientFactory->makeCrust();
    sauce = ingredientFactory->makeSauce();
    cheese = ingredientFactory->makeCheese();
}

void CheesePizza::bake() {
    printBakeStep();
}

void CheesePizza::cut() {
    printCutStep();
}

void CheesePizza::box() {
    printBoxStep();
}

} // namespace modern
