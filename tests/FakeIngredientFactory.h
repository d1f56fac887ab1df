#pragma once

#include "ingredients/PizzaIngredientFactory.h"

#include <string>
#include <vector>

// Hands out ingredients no region has and notes in the test's record each one it is asked for, so
// a test sees that a pizza takes exactly its own ingredients, and only from the factory it was
// given. It may also hand out nothing, a null pointer, for one of them.
class FakeIngredientFactory final : public PizzaIngredientFactory {
public:
    // Kept by the test, so that it outlives the fake.
    struct Record {
        std::vector<std::string> requested;
    };

    // Hands out a null pointer for the ingredient of this text, or every ingredient when empty.
    explicit FakeIngredientFactory(Record& testsRecord, std::string missingIngredient = "");

    std::string* makeCrust() const override;
    std::string* makeSauce() const override;
    std::string* makeVeggies() const override;
    std::string* makeCheese() const override;
    std::string* makePepperoni() const override;
    std::string* makeClams() const override;

private:
    // Notes the request and says whether the ingredient is there to hand out.
    bool takeRequest(const char* ingredient) const;
    std::string* handOut(const char* text) const;

    Record& record;
    std::string missing;
};
