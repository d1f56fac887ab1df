#pragma once

#include "modern/ingredients/PizzaIngredientFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace modern {

// Hands out the same ingredients as the classic program's fake, and notes in the test's record
// each one it is asked for and each of its objects that is destroyed, itself included, so a test
// sees who owns them. It may hand out nothing, a null pointer, for one of them; never for the
// veggies, which are always three.
class FakeIngredientFactory final : public PizzaIngredientFactory {
public:
    // Kept by the test, so that it outlives the fake and everything the fake handed out.
    struct Record {
        std::vector<std::string> requested;
        // The text of each ingredient destroyed, and "FakeIngredientFactory" for the fake itself.
        std::vector<std::string> destroyed;
    };

    // Hands out a null pointer for the ingredient of this text, or every ingredient when empty.
    explicit FakeIngredientFactory(Record& testsRecord, std::string missingIngredient = "");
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
    // Notes the request and hands out a new ingredient of this text, or null when it is missing.
    template <typename Product> std::unique_ptr<Product> handOut(const char* text) const;

    Record& record;
    std::string missing;
};

} // namespace modern
