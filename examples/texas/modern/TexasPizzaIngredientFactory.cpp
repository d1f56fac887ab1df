#include "examples/texas/modern/TexasPizzaIngredientFactory.h"

#include "examples/texas/modern/CornmealCrust.h"
#include "examples/texas/modern/Jalapenos.h"
#include "examples/texas/modern/PepperJackCheese.h"
#include "modern/ingredients/BlackOlives.h"
#include "modern/ingredients/FrozenClams.h"
#include "modern/ingredients/Onions.h"
#include "modern/ingredients/PlumTomatoSauce.h"
#include "modern/ingredients/ThickSlicedPepperoni.h"

#include <memory>

namespace modern {

std::unique_ptr<Crust> TexasPizzaIngredientFactory::makeCrust() const {
    return std::make_unique<CornmealCrust>();
}

std::unique_ptr<Sauce> TexasPizzaIngredientFactory::makeSauce() const {
    return std::make_unique<PlumTomatoSauce>();
}

Veggies TexasPizzaIngredientFactory::makeVeggies() const {
    return {std::make_unique<Jalapenos>(), std::make_unique<Onions>(),
            std::make_unique<BlackOlives>()};
}

std::unique_ptr<Cheese> TexasPizzaIngredientFactory::makeCheese() const {
    return std::make_unique<PepperJackCheese>();
}

std::unique_ptr<Pepperoni> TexasPizzaIngredientFactory::makePepperoni() const {
    return std::make_unique<ThickSlicedPepperoni>();
}

std::unique_ptr<Clams> TexasPizzaIngredientFactory::makeClams() const {
    return std::make_unique<FrozenClams>();
}

} // namespace modern
