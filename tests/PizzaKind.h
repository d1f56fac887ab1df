#pragma once

#include <string>
#include <vector>

// One ingredient as the fake factories hand it out, and what it adds to a pizza's description.
struct DescribedIngredient {
    const char* ingredient;
    const char* inDescription;
};

// What the tests expect of one kind of pizza made with a fake ingredient factory, in either
// version. The fakes of both versions hand out the same ingredients: "Fake Crust", "Fake Sauce",
// "Fake Cheese", "Fake Pepperoni", "Fake Clams", and the veggies "Fake Okra", "Fake Kale" and
// "Fake Leek" (noted as the one request "Fake Veggies").
struct PizzaKind {
    // As it appears in a failure's report, such as "Cheese".
    const char* name;
    const char* preparationLine;
    // In the order prepare asks for them, which is also their order in the description.
    std::vector<DescribedIngredient> ingredients;

    // What prepare asks the fake for, in order.
    std::vector<std::string> requests() const;
    // The description of a pizza of this kind named "Test Pizza" and prepared with the fake,
    // without the part of the ingredient `missing`, where the fake handed out none.
    std::string description(const std::string& missing = "") const;
};

extern const PizzaKind cheesePizza;
extern const PizzaKind clamPizza;
extern const PizzaKind pepperoniPizza;
extern const PizzaKind veggiePizza;
