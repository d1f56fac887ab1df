#include "modern/pizzas/ClamPizza.h"

#include "modern/ingredients/Ingredient.h"
#include "modern/ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace modern {

ClamPizza::ClamPizza(std::unique_ptr<PizzaIngredientFactory> factory)
    : ingredientFactory(std::move(factory)) {}

void ClamPizza::prepare() {
    std::cout << "\tPreparing the clam pizza.\n";
    prepared = Ingredients{ingredientFactory->makeCrust(), ingredientFactory->makeSauce(),
                           ingredientFactory->makeCheese(), ingredientFactory->makeClams()};
}

std::string ClamPizza::describe() const {
    if (!prepared) {
        return describeName();
    }
    const auto& [crust, sauce, cheese, clams] = *prepared;
    return describeCrustSauceAndCheese(*crust, andThenNewLine, *sauce, *cheese) + " and " +
           clams->text();
}

std::vector<const Ingredient*> ClamPizza::ingredients() const {
    if (!prepared) {
        return {};
    }
    const auto& [crust, sauce, cheese, clams] = *prepared;
    return {crust.get(), sauce.get(), cheese.get(), clams.get()};
}

} // namespace modern
