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

// Hands out ingredients no region has and notes each one it hands out, so a test sees that a
// pizza takes exactly its own ingredients, and only from the factory it was given.
class FakeIngredientFactory final : public PizzaIngredientFactory {
public:
    std::string* makeCrust() const override { return handOut("Fake Crust"); }
    std::string* makeSauce() const override { return handOut("Fake Sauce"); }
    std::string* makeVeggies() const override {
        handedOut.emplace_back("Fake Veggies");
        return new std::string[3]{"Fake Okra", "Fake Kale", "Fake Leek"};
    }
    std::string* makeCheese() const override { return handOut("Fake Cheese"); }
    std::string* makePepperoni() const override { return handOut("Fake Pepperoni"); }
    std::string* makeClams() const override { return handOut("Fake Clams"); }

    // The factory is const to its pizzas; this record is the test's own.
    mutable std::vector<std::string> handedOut;

private:
    std::string* handOut(const char* text) const {
        handedOut.emplace_back(text);
        return new std::string(text);
    }
};

struct PizzaKind {
    const char* kind;
    Pizza* (*makePizza)(PizzaIngredientFactory* factory);
    const char* preparationLine;
    std::vector<std::string> ingredients;
    const char* preparedDescription;
};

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
    EXPECT_EQ(factory.handedOut, GetParam().ingredients);
}

TEST_P(PizzaKindTest, DescribeOfPreparedPizzaListsItsIngredients) {
    pizza.setName("Test Pizza");
    pizza.prepare();
    EXPECT_EQ(*pizza.describe(), GetParam().preparedDescription);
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
    testing::Values(
        PizzaKind{"Cheese",
                  &newPizza<CheesePizza>,
                  "\tPreparing the cheese pizza.\n",
                  {"Fake Crust", "Fake Sauce", "Fake Cheese"},
                  "Test Pizza with Fake Crust and\n\tFake Sauce topped with Fake Cheese"},
        PizzaKind{"Clam",
                  &newPizza<ClamPizza>,
                  "\tPreparing the clam pizza.\n",
                  {"Fake Crust", "Fake Sauce", "Fake Cheese", "Fake Clams"},
                  "Test Pizza with Fake Crust and\n\tFake Sauce topped with Fake Cheese and "
                  "Fake Clams"},
        PizzaKind{"Pepperoni",
                  &newPizza<PepperoniPizza>,
                  "\tPreparing the pepperoni pizza.\n",
                  {"Fake Crust", "Fake Sauce", "Fake Cheese", "Fake Pepperoni"},
                  "Test Pizza with Fake Crust and\n\tFake Sauce topped with Fake Cheese and\n\t"
                  "Fake Pepperoni"},
        PizzaKind{"Veggie",
                  &newPizza<VeggiePizza>,
                  "\tPreparing the veggie pizza.\n",
                  {"Fake Crust", "Fake Sauce", "Fake Cheese", "Fake Veggies"},
                  "Test Pizza with Fake Crust\n\tand Fake Sauce topped with Fake Cheese and\n\t"
                  "Fake Okra, Fake Kale, and Fake Leek."}),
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
