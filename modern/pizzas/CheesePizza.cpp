#include "modern/pizzas/CheesePizza.h"

#include "modern/ingredients/Ingredient.h"
#include "modern/ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace modern {

CheesePizza::CheesePizza(std::unique_ptr<PizzaIngredientFactory> factory)
    : ingredientFactory(std::move(factory)) {}

void CheesePizza::prepare() {
    std::cout << "\tPreparing the cheese pizza.\n";
    prepared = Ingredients{ingredientFactory->makeCrust(), ingredientFactory->makeSauce(),
                           ingredientFactory->makeCheese()};
}

std::string CheesePizza::describe() const {
    if (!prepared) {
        return describeName();
    }
    const auto& [crust, sauce, cheese] = *prepared;
    return describeCrustSauceAndCheese(*crust, andThenNewLine, *sauce, *cheese);
}

std::vector<const Ingredient*> CheesePizza::ingredients() const {
    if (!prepared) {
        return {};
    }
    const auto& [crust, sauce, cheese] = *prepared;
    return {crust.get(), sauce.get(), cheese.get()};
}

} // namespace modern
