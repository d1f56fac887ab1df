#include "ingredients/ChicagoPizzaIngredientFactory.h"

#include "ingredients/BlackOlives.h"
#include "ingredients/Eggplant.h"
#include "ingredients/FrozenClams.h"
#include "ingredients/MozzarellaCheese.h"
#include "ingredients/PlumTomatoSauce.h"
#include "ingredients/Spinach.h"
#include "ingredients/ThickCrust.h"
#include "ingredients/ThickSlicedPepperoni.h"

std::string* ChicagoPizzaIngredientFactory::makeCrust() const {
    return new ThickCrust();
}

std::string* ChicagoPizzaIngredientFactory::makeSauce() const {
    return new PlumTomatoSauce();
}

std::string* ChicagoPizzaIngredientFactory::makeVeggies() const {
    return new std::string[3]{Eggplant(), Spinach(), BlackOlives()};
}

std::string* ChicagoPizzaIngredientFactory::makeCheese() const {
    return new MozzarellaCheese();
}

std::string* ChicagoPizzaIngredientFactory::makePepperoni() const {
    return new ThickSlicedPepperoni();
}

std::string* ChicagoPizzaIngredientFactory::makeClams() const {
    return new FrozenClams();
}
