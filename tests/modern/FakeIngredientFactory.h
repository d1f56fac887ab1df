#pragma once

#include "modern/ingredients/Ingredient.h"
#include "modern/ingredients/PizzaIngredientFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace modern {

// Hands out the same ingredients as the classic program's fake, and notes in the test's record
// each one it is asked for, each object it makes and each of its objects that is destroyed, itself
// included, so a test sees who owns them.
class FakeIngredientFactory final : public PizzaIngredientFactory {
public:
    // Kept by the test, so that it outlives the fake and everything the fake handed out.
    struct Record {
        std::vector<std::string> requested;
        // Every ingredient made, in order; the three veggies one by one.
        std::vector<const Ingredient*> made;
        // The text of each ingredient destroyed, and "FakeIngredientFactory" for the fake itself.
        std::vector<std::string> destroyed;
    };

    explicit FakeIngredientFactory(Record& testsRecord);
    FakeIngredientFactory(const FakeIngredientFactory&) = delete;
    FakeIngredientFactory& operator=(const FakeIngredientFactory&) = delete;
    FakeIngredientFactory(FakeIngredientFactory&&) = delete;
    FakeIngredientFactory& operator=(FakeIngredientFactory&&) = delete;
    ~FakeIngredientFactory() override;

    std::unique_ptr<Crust> makeCrust() const override;
    std::unique_ptr<Sauce> makeSauce() const override;
    Veggies makeVeggies() const override;
    std::unique_ptr<Cheese> makeCheese() const override;
    std::unique_ptr<Pepperoni> makePepperoni() const override;
    std::unique_ptr<Clams> makeClams() const override;

private:
    // A new ingredient of this text, noted as made.
    template <typename Product> std::unique_ptr<Product> make(const char* text) const;
    // Notes the request, then makes the ingredient.
    template <typename Product> std::unique_ptr<Product> handOut(const char* text) const;

    Record& record;
};

} // namespace modern
