// The abstract factory has no code of its own; compiling its header here keeps it self-contained.
#include "modern/ingredients/PizzaIngredientFactory.h"
