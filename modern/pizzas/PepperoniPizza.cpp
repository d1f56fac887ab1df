#include "modern/pizzas/PepperoniPizza.h"

#include "modern/ingredients/Ingredient.h"
#include "modern/ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace modern {

PepperoniPizza::PepperoniPizza(std::unique_ptr<PizzaIngredientFactory> factory)
    : ingredientFactory(std::move(factory)) {}

void PepperoniPizza::prepare() {
    std::cout << "\tPreparing the pepperoni pizza.\n";
    prepared = Ingredients{ingredientFactory->makeCrust(), ingredientFactory->makeSauce(),
                           ingredientFactory->makeCheese(), ingredientFactory->makePepperoni()};
}

std::string PepperoniPizza::describe() const {
    if (!prepared) {
        return describeName();
    }
    const auto& [crust, sauce, cheese, pepperoni] = *prepared;
    return describeCrustSauceAndCheese(*crust, andThenNewLine, *sauce, *cheese) + andThenNewLine +
           pepperoni->text();
}

std::vector<const Ingredient*> PepperoniPizza::ingredients() const {
    if (!prepared) {
        return {};
    }
    const auto& [crust, sauce, cheese, pepperoni] = *prepared;
    return {crust.get(), sauce.get(), cheese.get(), pepperoni.get()};
}

} // namespace modern
