#include "ingredients/Spinach.h"

Spinach::Spinach() : std::string("Spinach") {}
