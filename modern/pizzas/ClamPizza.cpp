#include "modern/pizzas/ClamPizza.h"

#include "modern/ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace modern {

ClamPizza::ClamPizza(std::unique_ptr<PizzaIngredientFactory> factory)
    : ingredientFactory(std::move(factory)) {}

void ClamPizza::setName(std::string newName) {
    storeName(std::move(newName));
}

std::optional<std::string> ClamPizza::describe() const {
    std::string description = describeCrustSauceAndCheese(andThenNewLine);
    if (clams != nullptr) {
        description += " and " + clams->text();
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

} // namespace modern
