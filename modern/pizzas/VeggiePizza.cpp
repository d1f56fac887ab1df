#include "modern/pizzas/VeggiePizza.h"

#include "modern/ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace modern {

VeggiePizza::VeggiePizza(std::unique_ptr<PizzaIngredientFactory> factory)
    : ingredientFactory(std::move(factory)) {}

void VeggiePizza::setName(std::string newName) {
    storeName(std::move(newName));
}

std::optional<std::string> VeggiePizza::describe() const {
    std::string description = describeCrustSauceAndCheese("\n\tand ");
    if (veggies.has_value()) {
        const Veggies& three = *veggies;
        description += andThenNewLine + three[0]->text() + ", " + three[1]->text() + ", and " +
                       three[2]->text() + ".";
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

} // namespace modern
