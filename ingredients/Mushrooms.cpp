#include "ingredients/Mushrooms.h"

Mushrooms::Mushrooms() : std::string("Mushrooms") {}
