#include "ingredients/RedPeppers.h"

RedPeppers::RedPeppers() : std::string("Red Peppers") {}
