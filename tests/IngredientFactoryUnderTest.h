#pragma once

#include <string>

// What one call of a factory operation handed out.
struct HandOut {
    // The ingredient's text; for the veggies, the three texts in order, joined by ", ".
    std::string text;
    // The object handed out (for the veggies, the first of the three), to tell two apart.
    const void* object;
};

// A regional ingredient factory as the shared tests see it, in either version of the program.
// Each operation calls the factory's own once. Everything handed out stays alive as long as this
// does, so two objects can share an address only if the factory handed out one object twice.
class IngredientFactoryUnderTest {
public:
    IngredientFactoryUnderTest() = default;
    IngredientFactoryUnderTest(const IngredientFactoryUnderTest&) = delete;
    IngredientFactoryUnderTest& operator=(const IngredientFactoryUnderTest&) = delete;
    IngredientFactoryUnderTest(IngredientFactoryUnderTest&&) = delete;
    IngredientFactoryUnderTest& operator=(IngredientFactoryUnderTest&&) = delete;
    virtual ~IngredientFactoryUnderTest() = default;

    virtual HandOut makeCrust() = 0;
    virtual HandOut makeSauce() = 0;
    virtual HandOut makeVeggies() = 0;
    virtual HandOut makeCheese() = 0;
    virtual HandOut makePepperoni() = 0;
    virtual HandOut makeClams() = 0;
};
