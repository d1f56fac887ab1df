#include "examples/texas/PepperJackCheese.h"

PepperJackCheese::PepperJackCheese() : std::string("Pepper Jack Cheese") {}
