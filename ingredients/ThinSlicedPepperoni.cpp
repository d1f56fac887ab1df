#include "ingredients/ThinSlicedPepperoni.h"

ThinSlicedPepperoni::ThinSlicedPepperoni() : std::string("Thin Sliced Pepperoni") {}
