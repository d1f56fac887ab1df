#include "ingredients/BlackOlives.h"

BlackOlives::BlackOlives() : std::string("Black Olives") {}
