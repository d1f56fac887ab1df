#pragma once

#include "ingredients/PizzaIngredientFactory.h"

#include <string>
#include <vector>

// Hands out ingredients no region has and notes each one it is asked for, so a test sees that a
// pizza takes exactly its own ingredients, and only from the factory it was given. It may also
// hand out nothing, a null pointer, for one of them.
class FakeIngredientFactory final : public PizzaIngredientFactory {
public:
    // Hands out a null pointer for the ingredient of this text, or every ingredient when empty.
    explicit FakeIngredientFactory(std::string missingIngredient = "");

    std::string* makeCrust() const override;
    std::string* makeSauce() const override;
    std::string* makeVeggies() const override;
    std::string* makeCheese() const override;
    std::string* makePepperoni() const override;
    std::string* makeClams() const override;

    // The factory is const to its pizzas; this record is the test's own. It notes the missing
    // ingredient too, when asked for.
    mutable std::vector<std::string> requested;

private:
    // Notes the request and says whether the ingredient is there to hand out.
    bool takeRequest(const char* ingredient) const;
    std::string* handOut(const char* text) const;

    std::string missing;
};
