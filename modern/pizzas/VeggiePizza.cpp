#include "modern/pizzas/VeggiePizza.h"

#include "modern/ingredients/Ingredient.h"
#include "modern/ingredients/PizzaIngredientFactory.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace modern {

VeggiePizza::VeggiePizza(std::unique_ptr<PizzaIngredientFactory> factory)
    : ingredientFactory(std::move(factory)) {}

void VeggiePizza::prepare() {
    std::cout << "\tPreparing the veggie pizza.\n";
    prepared = Ingredients{ingredientFactory->makeCrust(), ingredientFactory->makeSauce(),
                           ingredientFactory->makeCheese(), ingredientFactory->makeVeggies()};
}

std::string VeggiePizza::describe() const {
    if (!prepared) {
        return describeName();
    }
    const auto& [crust, sauce, cheese, veggies] = *prepared;
    return describeCrustSauceAndCheese(*crust, "\n\tand ", *sauce, *cheese) + andThenNewLine +
           veggies[0]->text() + ", " + veggies[1]->text() + ", and " + veggies[2]->text() + ".";
}

std::vector<const Ingredient*> VeggiePizza::ingredients() const {
    if (!prepared) {
        return {};
    }
    const auto& [crust, sauce, cheese, veggies] = *prepared;
    return {crust.get(),      sauce.get(),      cheese.get(),
            veggies[0].get(), veggies[1].get(), veggies[2].get()};
}

} // namespace modern
