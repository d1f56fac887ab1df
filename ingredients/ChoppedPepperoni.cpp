#include "ingredients/ChoppedPepperoni.h"

ChoppedPepperoni::ChoppedPepperoni() : std::string("Chopped Pepperoni") {}
