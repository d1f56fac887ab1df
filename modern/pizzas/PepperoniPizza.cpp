#include "modern/pizzas/PepperoniPizza.h"

#include "modern/ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace modern {

PepperoniPizza::PepperoniPizza(std::unique_ptr<PizzaIngredientFactory> factory)
    : ingredientFactory(std::move(factory)) {}

void PepperoniPizza::setName(std::string newName) {
    storeName(std::move(newName));
}

std::optional<std::string> PepperoniPizza::describe() const {
    std::string description = describeCrustSauceAndCheese(andThenNewLine);
    if (pepperoni != nullptr) {
        description += andThenNewLine + pepperoni->text();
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

} // namespace modern
