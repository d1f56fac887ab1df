#include "ingredients/FreshClams.h"

FreshClams::FreshClams() : std::string("Fresh Clams") {}
