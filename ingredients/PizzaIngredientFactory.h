#pragma once

#include <string>

// The abstract factory: the family of ingredients a pizza can ask for. Each region's factory
// answers every request with its own ingredient, so a pizza never needs to know its region.
// Every operation hands out a new object that the caller keeps.
// readme: abstractFactory
class PizzaIngredientFactory {
public:
    virtual std::string* makeCrust() const = 0;
    virtual std::string* makeSauce() const = 0;
    // Points at the first of an array of exactly three veggies.
    virtual std::string* makeVeggies() const = 0;
    virtual std::string* makeCheese() const = 0;
    virtual std::string* makePepperoni() const = 0;
    virtual std::string* makeClams() const = 0;
};
// readme: end
