#include "ingredients/FrozenClams.h"

FrozenClams::FrozenClams() : std::string("Frozen Clams") {}
