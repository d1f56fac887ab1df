#include "ingredients/ThickCrust.h"

ThickCrust::ThickCrust() : std::string("Thick Crust") {}
