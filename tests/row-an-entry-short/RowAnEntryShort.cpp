// A region's row whose style names lack the last keyword's, as a row is once a keyword is added
// without its entries: PerKeyword must refuse to compile it, naming the table.
#include "tests/Region.h"

extern const Region shortRow;
const Region shortRow{
    "Short",
    "Crust",
    "Sauce",
    "Veggies",
    "Cheese",
    "Pepperoni",
    "Clams",
    {"CheesePizza", "ClamPizza", "PepperoniPizza", "VeggiePizza"},
    {"Short Style Cheese Pizza", "Short Style Clam Pizza", "Short Style Pepperoni Pizza"},
    usualPreparations,
    {"Cheese", "Clam", "Pepperoni", "Veggie"}};
