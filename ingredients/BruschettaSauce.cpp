#include "ingredients/BruschettaSauce.h"

BruschettaSauce::BruschettaSauce() : std::string("Bruschetta Sauce") {}
