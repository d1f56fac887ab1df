#include "examples/texas/CornmealCrust.h"

CornmealCrust::CornmealCrust() : std::string("Cornmeal Crust") {}
