#include "examples/texas/TexasPizzaIngredientFactory.h"

#include "examples/texas/CornmealCrust.h"
#include "examples/texas/Jalapenos.h"
#include "examples/texas/PepperJackCheese.h"
#include "ingredients/BlackOlives.h"
#include "ingredients/FrozenClams.h"
#include "ingredients/Onions.h"
#include "ingredients/PlumTomatoSauce.h"
#include "ingredients/ThickSlicedPepperoni.h"

std::string* TexasPizzaIngredientFactory::makeCrust() const {
    return new CornmealCrust();
}

std::string* TexasPizzaIngredientFactory::makeSauce() const {
    return new PlumTomatoSauce();
}

std::string* TexasPizzaIngredientFactory::makeVeggies() const {
    return new std::string[3]{Jalapenos(), Onions(), BlackOlives()};
}

std::string* TexasPizzaIngredientFactory::makeCheese() const {
    return new PepperJackCheese();
}

std::string* TexasPizzaIngredientFactory::makePepperoni() const {
    return new ThickSlicedPepperoni();
}

std::string* TexasPizzaIngredientFactory::makeClams() const {
    return new FrozenClams();
}
