#include "modern/ingredients/ChicagoPizzaIngredientFactory.h"

#include "modern/ingredients/BlackOlives.h"
#include "modern/ingredients/Eggplant.h"
#include "modern/ingredients/FrozenClams.h"
#include "modern/ingredients/MozzarellaCheese.h"
#include "modern/ingredients/PlumTomatoSauce.h"
#include "modern/ingredients/Spinach.h"
#include "modern/ingredients/ThickCrust.h"
#include "modern/ingredients/ThickSlicedPepperoni.h"

#include <memory>

namespace modern {

std::unique_ptr<Crust> ChicagoPizzaIngredientFactory::makeCrust() const {
    return std::make_unique<ThickCrust>();
}

std::unique_ptr<Sauce> ChicagoPizzaIngredientFactory::makeSauce() const {
    return std::make_unique<PlumTomatoSauce>();
}

Veggies ChicagoPizzaIngredientFactory::makeVeggies() const {
    return {std::make_unique<Eggplant>(), std::make_unique<Spinach>(),
            std::make_unique<BlackOlives>()};
}

std::unique_ptr<Cheese> ChicagoPizzaIngredientFactory::makeCheese() const {
    return std::make_unique<MozzarellaCheese>();
}

std::unique_ptr<Pepperoni> ChicagoPizzaIngredientFactory::makePepperoni() const {
    return std::make_unique<ThickSlicedPepperoni>();
}

std::unique_ptr<Clams> ChicagoPizzaIngredientFactory::makeClams() const {
    return std::make_unique<FrozenClams>();
}

} // namespace modern
