#include "ingredients/VeryThinCrust.h"

VeryThinCrust::VeryThinCrust() : std::string("Very Thin Crust") {}
