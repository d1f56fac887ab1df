#include "ingredients/ReggianoCheese.h"

ReggianoCheese::ReggianoCheese() : std::string("Reggiano Cheese") {}
