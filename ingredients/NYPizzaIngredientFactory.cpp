#include "ingredients/NYPizzaIngredientFactory.h"

#include "ingredients/FreshClams.h"
#include "ingredients/MarinaraSauce.h"
#include "ingredients/Mushrooms.h"
#include "ingredients/Onions.h"
#include "ingredients/RedPeppers.h"
#include "ingredients/ReggianoCheese.h"
#include "ingredients/ThinCrust.h"
#include "ingredients/ThinSlicedPepperoni.h"

std::string* NYPizzaIngredientFactory::makeCrust() const {
    return new ThinCrust();
}

std::string* NYPizzaIngredientFactory::makeSauce() const {
    return new MarinaraSauce();
}

std::string* NYPizzaIngredientFactory::makeVeggies() const {
    return new std::string[3]{Mushrooms(), Onions(), RedPeppers()};
}

std::string* NYPizzaIngredientFactory::makeCheese() const {
    return new ReggianoCheese();
}

std::string* NYPizzaIngredientFactory::makePepperoni() const {
    return new ThinSlicedPepperoni();
}

std::string* NYPizzaIngredientFactory::makeClams() const {
    return new FreshClams();
}
