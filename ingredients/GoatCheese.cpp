#include "ingredients/GoatCheese.h"

GoatCheese::GoatCheese() : std::string("Goat Cheese") {}
