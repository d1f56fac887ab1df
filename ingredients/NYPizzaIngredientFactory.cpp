#include "ingredients/NYPizzaIngredientFactory.h"

#include "ingredients/FreshClams.h"
#include "ingredients/MarinaraSauce.h"
#include "ingredients/Mushrooms.h"
#include "ingredients/Onions.h"
#include "ingredients/RedPeppers.h"
#include "ingredients/ReggianoCheese.h"
#include "ingredients/ThinCrust.h"
#include "ingredients/ThinSlicedPepperoni.h"

// readme: concreteFactory
std::string* NYPizzaIngredientFactory::makeCrust() const {
    return new ThinCrust();
}
// readme: end

std::string* NYPizzaIngredientFactory::makeSauce() const {
    return new MarinaraSauce();
}

// readme: concreteFactory
std::string* NYPizzaIngredientFactory::makeVeggies() const {
    return new std::string[3]{Mushrooms(), Onions(), RedPeppers()};
}
// readme: end: and so on for every other kind

std::string* NYPizzaIngredientFactory::makeCheese() const {
    return new ReggianoCheese();
}

std::string* NYPizzaIngredientFactory::makePepperoni() const {
    return new ThinSlicedPepperoni();
}

std::string* NYPizzaIngredientFactory::makeClams() const {
    return new FreshClams();
}
