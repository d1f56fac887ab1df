#include "ingredients/PlumTomatoSauce.h"

PlumTomatoSauce::PlumTomatoSauce() : std::string("Plum Tomato Sauce") {}
