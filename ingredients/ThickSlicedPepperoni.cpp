#include "ingredients/ThickSlicedPepperoni.h"

ThickSlicedPepperoni::ThickSlicedPepperoni() : std::string("Thick Sliced Pepperoni") {}
