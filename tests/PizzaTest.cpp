#include "pizzas/Pizza.h"
#include "ingredients/PizzaIngredientFactory.h"
#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/VeggiePizza.h"
#include "tests/StandardOutputCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Hands out ingredients no region has and notes each one it is asked for, so a test sees that a
// pizza takes exactly its own ingredients, and only from the factory it was given. It may also
// hand out nothing, a null pointer, for one of them.
class FakeIngredientFactory final : public PizzaIngredientFactory {
public:
    std::string* makeCrust() const override { return handOut("Fake Crust"); }
    std::string* makeSauce() const override { return handOut("Fake Sauce"); }
    std::string* makeVeggies() const override {
        if (!takeRequest("Fake Veggies")) {
            return nullptr;
        }
        return new std::string[3]{"Fake Okra", "Fake Kale", "Fake Leek"};
    }
    std::string* makeCheese() const override { return handOut("Fake Cheese"); }
    std::string* makePepperoni() const override { return handOut("Fake Pepperoni"); }
    std::string* makeClams() const override { return handOut("Fake Clams"); }

    // The factory is const to its pizzas; this record is the test's own. It notes the missing
    // ingredient too, when asked for.
    mutable std::vector<std::string> requested;
    // The ingredient handed out as null, if any.
    std::string missing;

private:
    // Notes the request and says whether the ingredient is there to hand out.
    bool takeRequest(const char* ingredient) const {
        requested.emplace_back(ingredient);
        return missing != ingredient;
    }
    std::string* handOut(const char* text) const {
        return takeRequest(text) ? new std::string(text) : nullptr;
    }
};

// One ingredient as the fake hands it out, and what it adds to the pizza's description.
struct DescribedIngredient {
    const char* ingredient;
    const char* inDescription;
};

struct PizzaKind {
    const char* kind;
    Pizza* (*makePizza)(PizzaIngredientFactory* factory);
    const char* preparationLine;
    // In the order prepare asks for them, which is also their order in the description.
    std::vector<DescribedIngredient> ingredients;
};

std::vector<std::string> ingredientsOf(const PizzaKind& kind) {
    std::vector<std::string> names;
    for (const DescribedIngredient& ingredient : kind.ingredients) {
        names.emplace_back(ingredient.ingredient);
    }
    return names;
}

// The description of a pizza named "Test Pizza" and prepared with the fake, without one
// ingredient's part when that ingredient was missing.
std::string expectedDescription(const PizzaKind& kind, const std::string& missing = "") {
    std::string description = "Test Pizza with ";
    for (const DescribedIngredient& ingredient : kind.ingredients) {
        if (ingredient.ingredient != missing) {
            description += ingredient.inDescription;
        }
    }
    return description;
}

void PrintTo(const PizzaKind& kind, std::ostream* out) {
    *out << kind.kind;
}

template <typename Kind> Pizza* newPizza(PizzaIngredientFactory* factory) {
    return new Kind(factory);
}

class PizzaKindTest : public testing::TestWithParam<PizzaKind> {
protected:
    FakeIngredientFactory factory;
    Pizza& pizza = *GetParam().makePizza(&factory);
};

TEST_P(PizzaKindTest, PrepareAsksItsFactoryForExactlyItsOwnIngredients) {
    StandardOutputCapture output;
    pizza.prepare();
    EXPECT_EQ(output.text(), GetParam().preparationLine);
    EXPECT_EQ(factory.requested, ingredientsOf(GetParam()));
}

TEST_P(PizzaKindTest, DescribeOfPreparedPizzaListsItsIngredients) {
    pizza.setName("Test Pizza");
    pizza.prepare();
    EXPECT_EQ(*pizza.describe(), expectedDescription(GetParam()));
}

TEST_P(PizzaKindTest, DescribeLeavesOutExactlyAMissingIngredient) {
    for (const DescribedIngredient& missing : GetParam().ingredients) {
        SCOPED_TRACE(missing.ingredient);
        FakeIngredientFactory lackingFactory;
        lackingFactory.missing = missing.ingredient;
        Pizza& lackingPizza = *GetParam().makePizza(&lackingFactory);
        lackingPizza.setName("Test Pizza");
        const StandardOutputCapture preparationLine;
        lackingPizza.prepare();
        EXPECT_EQ(*lackingPizza.describe(), expectedDescription(GetParam(), missing.ingredient));
    }
}

TEST_P(PizzaKindTest, DescribeOfUnpreparedPizzaEndsAfterWith) {
    EXPECT_EQ(*pizza.describe(), " with ");
    pizza.setName("First Name");
    pizza.setName("Test Pizza");
    EXPECT_EQ(*pizza.describe(), "Test Pizza with ");
}

TEST_P(PizzaKindTest, EveryDescribeGivesANewString) {
    pizza.prepare();
    const std::string* first = pizza.describe();
    const std::string* second = pizza.describe();
    EXPECT_NE(first, second);
    EXPECT_EQ(*first, *second);
}

TEST_P(PizzaKindTest, BakeCutAndBoxPrintTheStepsEveryKindShares) {
    StandardOutputCapture output;
    pizza.bake();
    pizza.cut();
    pizza.box();
    EXPECT_EQ(output.text(), "\tBake at 400 for 25 minutes.\n"
                             "\tCuting the pizza into diagonal slices.\n"
                             "\tPlacing pizza in official pizza store box.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PizzaKindTest,
    testing::Values(PizzaKind{"Cheese",
                              &newPizza<CheesePizza>,
                              "\tPreparing the cheese pizza.\n",
                              {{"Fake Crust", "Fake Crust"},
                               {"Fake Sauce", " and\n\tFake Sauce"},
                               {"Fake Cheese", " topped with Fake Cheese"}}},
                    PizzaKind{"Clam",
                              &newPizza<ClamPizza>,
                              "\tPreparing the clam pizza.\n",
                              {{"Fake Crust", "Fake Crust"},
                               {"Fake Sauce", " and\n\tFake Sauce"},
                               {"Fake Cheese", " topped with Fake Cheese"},
                               {"Fake Clams", " and Fake Clams"}}},
                    PizzaKind{"Pepperoni",
                              &newPizza<PepperoniPizza>,
                              "\tPreparing the pepperoni pizza.\n",
                              {{"Fake Crust", "Fake Crust"},
                               {"Fake Sauce", " and\n\tFake Sauce"},
                               {"Fake Cheese", " topped with Fake Cheese"},
                               {"Fake Pepperoni", " and\n\tFake Pepperoni"}}},
                    PizzaKind{"Veggie",
                              &newPizza<VeggiePizza>,
                              "\tPreparing the veggie pizza.\n",
                              {{"Fake Crust", "Fake Crust"},
                               {"Fake Sauce", "\n\tand Fake Sauce"},
                               {"Fake Cheese", " topped with Fake Cheese"},
                               {"Fake Veggies", " and\n\tFake Okra, Fake Kale, and Fake Leek."}}}),
    [](const testing::TestParamInfo<PizzaKind>& instance) { return instance.param.kind; });

TEST(PlainPizzaTest, HasNoDescriptionAndItsStepsDoNothing) {
    Pizza plain;
    StandardOutputCapture output;
    plain.setName("Test Pizza");
    plain.prepare();
    plain.bake();
    plain.cut();
    plain.box();
    EXPECT_EQ(plain.describe(), nullptr);
    EXPECT_EQ(output.text(), "");
}

} // namespace
