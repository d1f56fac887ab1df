#include "tests/PizzaKind.h"

#include <string>
#include <vector>

const PizzaKind cheesePizza{"Cheese",
                            "\tPreparing the cheese pizza.\n",
                            {{"Fake Crust", "Fake Crust"},
                             {"Fake Sauce", " and\n\tFake Sauce"},
                             {"Fake Cheese", " topped with Fake Cheese"}}};
const PizzaKind clamPizza{"Clam",
                          "\tPreparing the clam pizza.\n",
                          {{"Fake Crust", "Fake Crust"},
                           {"Fake Sauce", " and\n\tFake Sauce"},
                           {"Fake Cheese", " topped with Fake Cheese"},
                           {"Fake Clams", " and Fake Clams"}}};
const PizzaKind pepperoniPizza{"Pepperoni",
                               "\tPreparing the pepperoni pizza.\n",
                               {{"Fake Crust", "Fake Crust"},
                                {"Fake Sauce", " and\n\tFake Sauce"},
                                {"Fake Cheese", " topped with Fake Cheese"},
                                {"Fake Pepperoni", " and\n\tFake Pepperoni"}}};
const PizzaKind veggiePizza{"Veggie",
                            "\tPreparing the veggie pizza.\n",
                            {{"Fake Crust", "Fake Crust"},
                             {"Fake Sauce", "\n\tand Fake Sauce"},
                             {"Fake Cheese", " topped with Fake Cheese"},
                             {"Fake Veggies", " and\n\tFake Okra, Fake Kale, and Fake Leek."}}};

std::vector<std::string> PizzaKind::requests() const {
    std::vector<std::string> names;
    for (const DescribedIngredient& each : ingredients) {
        names.emplace_back(each.ingredient);
    }
    return names;
}

std::string PizzaKind::description(const std::string& missing) const {
    std::string described = "Test Pizza with ";
    for (const DescribedIngredient& each : ingredients) {
        if (each.ingredient != missing) {
            described += each.inDescription;
        }
    }
    return described;
}
