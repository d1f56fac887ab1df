#include "ingredients/CaliforniaPizzaIngredientFactory.h"

#include "ingredients/BlackOlives.h"
#include "ingredients/BruschettaSauce.h"
#include "ingredients/Calamari.h"
#include "ingredients/ChoppedPepperoni.h"
#include "ingredients/GoatCheese.h"
#include "ingredients/Mushrooms.h"
#include "ingredients/Spinach.h"
#include "ingredients/VeryThinCrust.h"

std::string* CaliforniaPizzaIngredientFactory::makeCrust() const {
    return new VeryThinCrust();
}

std::string* CaliforniaPizzaIngredientFactory::makeSauce() const {
    return new BruschettaSauce();
}

std::string* CaliforniaPizzaIngredientFactory::makeVeggies() const {
    return new std::string[3]{Mushrooms(), Spinach(), BlackOlives()};
}

std::string* CaliforniaPizzaIngredientFactory::makeCheese() const {
    return new GoatCheese();
}

std::string* CaliforniaPizzaIngredientFactory::makePepperoni() const {
    return new ChoppedPepperoni();
}

std::string* CaliforniaPizzaIngredientFactory::makeClams() const {
    return new Calamari();
}
