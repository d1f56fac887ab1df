#include "modern/ingredients/CaliforniaPizzaIngredientFactory.h"

#include "modern/ingredients/BlackOlives.h"
#include "modern/ingredients/BruschettaSauce.h"
#include "modern/ingredients/Calamari.h"
#include "modern/ingredients/ChoppedPepperoni.h"
#include "modern/ingredients/GoatCheese.h"
#include "modern/ingredients/Mushrooms.h"
#include "modern/ingredients/Spinach.h"
#include "modern/ingredients/VeryThinCrust.h"

#include <memory>

namespace modern {

std::unique_ptr<Crust> CaliforniaPizzaIngredientFactory::makeCrust() const {
    return std::make_unique<VeryThinCrust>();
}

std::unique_ptr<Sauce> CaliforniaPizzaIngredientFactory::makeSauce() const {
    return std::make_unique<BruschettaSauce>();
}

Veggies CaliforniaPizzaIngredientFactory::makeVeggies() const {
    return {std::make_unique<Mushrooms>(), std::make_unique<Spinach>(),
            std::make_unique<BlackOlives>()};
}

std::unique_ptr<Cheese> CaliforniaPizzaIngredientFactory::makeCheese() const {
    return std::make_unique<GoatCheese>();
}

std::unique_ptr<Pepperoni> CaliforniaPizzaIngredientFactory::makePepperoni() const {
    return std::make_unique<ChoppedPepperoni>();
}

std::unique_ptr<Clams> CaliforniaPizzaIngredientFactory::makeClams() const {
    return std::make_unique<Calamari>();
}

} // namespace modern
