#pragma once

#include <optional>
#include <string>

// A pizza that a shop handed back.
struct ServedPizza {
    // The class it is an object of, spelt as in the program: "CheesePizza".
    std::string className;
    // Its description when it was handed back.
    std::optional<std::string> description;
    // The pizza itself, to tell two apart.
    const void* object;
};

// A regional pizza shop as the shared tests see it, in either version of the program. Each
// operation calls the shop's own once, and gives nothing where the shop gave a null pointer. Every
// pizza handed back stays alive as long as this does.
class PizzaShopUnderTest {
public:
    PizzaShopUnderTest() = default;
    PizzaShopUnderTest(const PizzaShopUnderTest&) = delete;
    PizzaShopUnderTest& operator=(const PizzaShopUnderTest&) = delete;
    PizzaShopUnderTest(PizzaShopUnderTest&&) = delete;
    PizzaShopUnderTest& operator=(PizzaShopUnderTest&&) = delete;
    virtual ~PizzaShopUnderTest() = default;

    virtual std::optional<ServedPizza> makePizza(std::string kind) = 0;
    virtual std::optional<ServedPizza> orderPizza(std::string kind) = 0;
};
