#include "ingredients/ThinCrust.h"

ThinCrust::ThinCrust() : std::string("Thin Crust") {}
