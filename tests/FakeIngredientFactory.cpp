/*
 * Each make method asks takeRequest first, which logs the name and then decides whether anything
 * is handed out, so a withheld ingredient still shows up in the record.
 */
#include "tests/FakeIngredientFactory.h"

#include <string>
#include <utility>

FakeIngredientFactory::FakeIngredientFactory(Record& testsRecord, std::string missingIngredient)
    : record(testsRecord), missing(std::move(missingIngredient)) {}

std::string* FakeIngredientFactory::makeCrust() const {
    return handOut("Fake Crust");
}

std::string* FakeIngredientFactory::makeSauce() const {
    return handOut("Fake Sauce");
}

std::string* FakeIngredientFactory::makeVeggies() const {
    // The three veggies count as one request under this name; naming "Fake Okra" as missing would
    // withhold nothing.
    if (!takeRequest("Fake Veggies")) {
        return nullptr;
    }
    return new std::string[3]{"Fake Okra", "Fake Kale", "Fake Leek"};
}

std::string* FakeIngredientFactory::makeCheese() const {
    return handOut("Fake Cheese");
}

std::string* FakeIngredientFactory::makePepperoni() const {
    return handOut("Fake Pepperoni");
}

std::string* FakeIngredientFactory::makeClams() const {
    return handOut("Fake Clams");
}

bool FakeIngredientFactory::takeRequest(const char* ingredient) const {
    // Appending works in a const method because record is a reference to an object outside the
    // fake.
    record.requested.emplace_back(ingredient);
    return missing != ingredient;
}

std::string* FakeIngredientFactory::handOut(const char* text) const {
    return takeRequest(text) ? new std::string(text) : nullptr;
}
