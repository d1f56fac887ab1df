#include "ingredients/MarinaraSauce.h"

MarinaraSauce::MarinaraSauce() : std::string("Marinara Sauce") {}
