#include "ingredients/MozzarellaCheese.h"

MozzarellaCheese::MozzarellaCheese() : std::string("Mozzarella Cheese") {}
