#pragma once

#include <optional>
#include <string>
#include <vector>

// A pizza made with a fake ingredient factory, as the shared tests see it in either version of the
// program. The operations are the pizza's own; requested tells what the fake was asked for.
//
// The fakes of both versions hand out the same ingredients: "Fake Crust", "Fake Sauce", "Fake
// Cheese", "Fake Pepperoni", "Fake Clams", and the veggies "Fake Okra", "Fake Kale" and "Fake Leek"
// (noted as the one request "Fake Veggies").
class PizzaUnderTest {
public:
    PizzaUnderTest() = default;
    PizzaUnderTest(const PizzaUnderTest&) = delete;
    PizzaUnderTest& operator=(const PizzaUnderTest&) = delete;
    PizzaUnderTest(PizzaUnderTest&&) = delete;
    PizzaUnderTest& operator=(PizzaUnderTest&&) = delete;
    virtual ~PizzaUnderTest() = default;

    virtual void setName(std::string name) = 0;
    // Nothing where the pizza has no description.
    virtual std::optional<std::string> describe() const = 0;
    virtual void prepare() = 0;
    virtual void bake() = 0;
    virtual void cut() = 0;
    virtual void box() = 0;

    // The ingredients the fake factory was asked for, in order.
    virtual std::vector<std::string> requested() const = 0;
};
