#include "tests/Region.h"

const Region newYork{"NewYork",
                     "Thin Crust",
                     "Marinara Sauce",
                     "Mushrooms, Onions, Red Peppers",
                     "Reggiano Cheese",
                     "Thin Sliced Pepperoni",
                     "Fresh Clams",
                     {"CheesePizza", "ClamPizza", "PepperoniPizza", "VeggiePizza"},
                     {"New York Style Cheese Pizza", "New York Style Clam Pizza",
                      "New York Style Pepperoni Pizza", "New York Style Veggie Pizza"},
                     {"New York Style Cheese Pizza with Thin Crust and\n"
                      "\tMarinara Sauce topped with Reggiano Cheese",
                      "New York Style Clam Pizza with Thin Crust and\n"
                      "\tMarinara Sauce topped with Reggiano Cheese and Fresh Clams",
                      "New York Style Pepperoni Pizza with Thin Crust and\n"
                      "\tMarinara Sauce topped with Reggiano Cheese and\n"
                      "\tThin Sliced Pepperoni",
                      "New York Style Veggie Pizza with Thin Crust\n"
                      "\tand Marinara Sauce topped with Reggiano Cheese and\n"
                      "\tMushrooms, Onions, and Red Peppers."}};

const Region chicago{"Chicago",
                     "Thick Crust",
                     "Plum Tomato Sauce",
                     "Eggplant, Spinach, Black Olives",
                     "Mozzarella Cheese",
                     "Thick Sliced Pepperoni",
                     "Frozen Clams",
                     {"CheesePizza", "ClamPizza", "PepperoniPizza", "VeggiePizza"},
                     {"Chicago Style Cheese Pizza", "Chicago Style Clam Pizza",
                      "Chicago Style Pepperoni Pizza", "Chicago Style Veggie Pizza"},
                     {"Chicago Style Cheese Pizza with Thick Crust and\n"
                      "\tPlum Tomato Sauce topped with Mozzarella Cheese",
                      "Chicago Style Clam Pizza with Thick Crust and\n"
                      "\tPlum Tomato Sauce topped with Mozzarella Cheese and Frozen Clams",
                      "Chicago Style Pepperoni Pizza with Thick Crust and\n"
                      "\tPlum Tomato Sauce topped with Mozzarella Cheese and\n"
                      "\tThick Sliced Pepperoni",
                      "Chicago Style Veggie Pizza with Thick Crust\n"
                      "\tand Plum Tomato Sauce topped with Mozzarella Cheese and\n"
                      "\tEggplant, Spinach, and Black Olives."}};

const Region california{"California",
                        "Very Thin Crust",
                        "Bruschetta Sauce",
                        "Mushrooms, Spinach, Black Olives",
                        "Goat Cheese",
                        "Chopped Pepperoni",
                        "Calamari",
                        {"CheesePizza", "ClamPizza", "PepperoniPizza", "VeggiePizza"},
                        {"California Style Cheese Pizza", "California Style Clam Pizza",
                         "California Style Pepperoni Pizza", "California Style Veggie Pizza"},
                        {"California Style Cheese Pizza with Very Thin Crust and\n"
                         "\tBruschetta Sauce topped with Goat Cheese",
                         "California Style Clam Pizza with Very Thin Crust and\n"
                         "\tBruschetta Sauce topped with Goat Cheese and Calamari",
                         "California Style Pepperoni Pizza with Very Thin Crust and\n"
                         "\tBruschetta Sauce topped with Goat Cheese and\n"
                         "\tChopped Pepperoni",
                         "California Style Veggie Pizza with Very Thin Crust\n"
                         "\tand Bruschetta Sauce topped with Goat Cheese and\n"
                         "\tMushrooms, Spinach, and Black Olives."}};
