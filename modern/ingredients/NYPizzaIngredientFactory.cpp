#include "modern/ingredients/NYPizzaIngredientFactory.h"

#include "modern/ingredients/FreshClams.h"
#include "modern/ingredients/MarinaraSauce.h"
#include "modern/ingredients/Mushrooms.h"
#include "modern/ingredients/Onions.h"
#include "modern/ingredients/RedPeppers.h"
#include "modern/ingredients/ReggianoCheese.h"
#include "modern/ingredients/ThinCrust.h"
#include "modern/ingredients/ThinSlicedPepperoni.h"

#include <memory>

namespace modern {

std::unique_ptr<Crust> NYPizzaIngredientFactory::makeCrust() const {
    return std::make_unique<ThinCrust>();
}

std::unique_ptr<Sauce> NYPizzaIngredientFactory::makeSauce() const {
    return std::make_unique<MarinaraSauce>();
}

Veggies NYPizzaIngredientFactory::makeVeggies() const {
    return {std::make_unique<Mushrooms>(), std::make_unique<Onions>(),
            std::make_unique<RedPeppers>()};
}

std::unique_ptr<Cheese> NYPizzaIngredientFactory::makeCheese() const {
    return std::make_unique<ReggianoCheese>();
}

std::unique_ptr<Pepperoni> NYPizzaIngredientFactory::makePepperoni() const {
    return std::make_unique<ThinSlicedPepperoni>();
}

std::unique_ptr<Clams> NYPizzaIngredientFactory::makeClams() const {
    return std::make_unique<FreshClams>();
}

} // namespace modern
