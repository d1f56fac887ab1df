#include "ingredients/Eggplant.h"

Eggplant::Eggplant() : std::string("Eggplant") {}
