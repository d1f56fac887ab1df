#pragma once

#include "tests/Region.h"

// What the tests of both programs expect of Texas, one row that each test program's suites read.
inline const Region texas{"Texas",
                          "Cornmeal Crust",
                          "Plum Tomato Sauce",
                          "Jalapenos, Onions, Black Olives",
                          "Pepper Jack Cheese",
                          "Thick Sliced Pepperoni",
                          "Frozen Clams",
                          {"CheesePizza", "ClamPizza", "PepperoniPizza", "VeggiePizza"},
                          {"Texas Style Cheese Pizza", "Texas Style Clam Pizza",
                           "Texas Style Pepperoni Pizza", "Texas Style Veggie Pizza"},
                          usualPreparations,
                          {"Texas Style Cheese Pizza with Cornmeal Crust and\n"
                           "\tPlum Tomato Sauce topped with Pepper Jack Cheese",
                           "Texas Style Clam Pizza with Cornmeal Crust and\n"
                           "\tPlum Tomato Sauce topped with Pepper Jack Cheese and Frozen Clams",
                           "Texas Style Pepperoni Pizza with Cornmeal Crust and\n"
                           "\tPlum Tomato Sauce topped with Pepper Jack Cheese and\n"
                           "\tThick Sliced Pepperoni",
                           "Texas Style Veggie Pizza with Cornmeal Crust\n"
                           "\tand Plum Tomato Sauce topped with Pepper Jack Cheese and\n"
                           "\tJalapenos, Onions, and Black Olives."}};
