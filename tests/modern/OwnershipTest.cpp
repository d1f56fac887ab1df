// What ownership adds to the shared suites: a pizza owns its factory and the ingredients it
// fetched, and releases each of them exactly when it should.
#include "modern/pizzas/CheesePizza.h"
#include "modern/pizzas/ClamPizza.h"
#include "modern/pizzas/PepperoniPizza.h"
#include "modern/pizzas/Pizza.h"
#include "modern/pizzas/VeggiePizza.h"
#include "tests/StandardOutputCapture.h"
#include "tests/modern/FakeIngredientFactory.h"
#include "tests/modern/ModernAdapters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using modern::FakeIngredientFactory;

struct OwningKind {
    const char* name;
    MakeModernPizza makePizza;
    // The fake's ingredients that prepare fetches, which the pizza then owns.
    std::vector<std::string> ingredients;
};

void PrintTo(const OwningKind& kind, std::ostream* out) {
    *out << kind.name;
}

std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

class OwnershipTest : public testing::TestWithParam<OwningKind> {
protected:
    StandardOutputCapture output;
    FakeIngredientFactory::Record record;
    std::unique_ptr<modern::Pizza> pizza =
        GetParam().makePizza(std::make_unique<FakeIngredientFactory>(record));
    const std::vector<std::string>& ingredients = GetParam().ingredients;
};

TEST_P(OwnershipTest, DestroyingAPizzaDestroysItsFactoryAndItsIngredients) {
    pizza->prepare();
    EXPECT_EQ(record.destroyed, std::vector<std::string>{}) << "while the pizza is alive";

    pizza.reset();
    std::vector<std::string> owned = ingredients;
    owned.emplace_back("FakeIngredientFactory");
    EXPECT_EQ(sorted(record.destroyed), sorted(owned));
}

TEST_P(OwnershipTest, PrepareAgainDestroysTheIngredientsItReplaces) {
    pizza->prepare();
    pizza->prepare();
    EXPECT_EQ(sorted(record.destroyed), sorted(ingredients));
}

INSTANTIATE_TEST_SUITE_P(
    Modern, OwnershipTest,
    testing::Values(OwningKind{"Cheese",
                               &newPizza<modern::CheesePizza>,
                               {"Fake Crust", "Fake Sauce", "Fake Cheese"}},
                    OwningKind{"Clam",
                               &newPizza<modern::ClamPizza>,
                               {"Fake Crust", "Fake Sauce", "Fake Cheese", "Fake Clams"}},
                    OwningKind{"Pepperoni",
                               &newPizza<modern::PepperoniPizza>,
                               {"Fake Crust", "Fake Sauce", "Fake Cheese", "Fake Pepperoni"}},
                    OwningKind{"Veggie",
                               &newPizza<modern::VeggiePizza>,
                               {"Fake Crust", "Fake Sauce", "Fake Cheese", "Fake Okra", "Fake Kale",
                                "Fake Leek"}}),
    testing::PrintToStringParamName());

} // namespace
