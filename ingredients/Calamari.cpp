#include "ingredients/Calamari.h"

Calamari::Calamari() : std::string("Calamari") {}
