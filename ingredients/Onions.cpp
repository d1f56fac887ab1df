#include "ingredients/Onions.h"

Onions::Onions() : std::string("Onions") {}
