#include "examples/texas/Jalapenos.h"

Jalapenos::Jalapenos() : std::string("Jalapenos") {}
