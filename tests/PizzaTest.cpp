#include "tests/PizzaTest.h"

#include "tests/PizzaUnderTest.h"
#include "tests/StandardOutputCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

const PizzaKind cheesePizza{"Cheese",
                            "\tPreparing the cheese pizza.\n",
                            {{"Fake Crust", "Fake Crust"},
                             {"Fake Sauce", " and\n\tFake Sauce"},
                             {"Fake Cheese", " topped with Fake Cheese"}}};
const PizzaKind clamPizza{"Clam",
                          "\tPreparing the clam pizza.\n",
                          {{"Fake Crust", "Fake Crust"},
                           {"Fake Sauce", " and\n\tFake Sauce"},
                           {"Fake Cheese", " topped with Fake Cheese"},
                           {"Fake Clams", " and Fake Clams"}}};
const PizzaKind pepperoniPizza{"Pepperoni",
                               "\tPreparing the pepperoni pizza.\n",
                               {{"Fake Crust", "Fake Crust"},
                                {"Fake Sauce", " and\n\tFake Sauce"},
                                {"Fake Cheese", " topped with Fake Cheese"},
                                {"Fake Pepperoni", " and\n\tFake Pepperoni"}}};
const PizzaKind veggiePizza{"Veggie",
                            "\tPreparing the veggie pizza.\n",
                            {{"Fake Crust", "Fake Crust"},
                             {"Fake Sauce", "\n\tand Fake Sauce"},
                             {"Fake Cheese", " topped with Fake Cheese"},
                             {"Fake Veggies", " and\n\tFake Okra, Fake Kale, and Fake Leek."}}};

namespace {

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

TEST_P(PizzaKindTest, PrepareAsksItsFactoryForExactlyItsOwnIngredients) {
    pizza->prepare();
    EXPECT_EQ(output.text(), kind.preparationLine);
    EXPECT_EQ(pizza->requested(), ingredientsOf(kind));
}

TEST_P(PizzaKindTest, DescribeOfPreparedPizzaListsItsIngredients) {
    pizza->setName("Test Pizza");
    pizza->prepare();
    EXPECT_EQ(pizza->describe(), expectedDescription(kind));
}

TEST_P(PizzaKindTest, DescribeLeavesOutExactlyAMissingIngredient) {
    for (const DescribedIngredient& missing : kind.ingredients) {
        SCOPED_TRACE(missing.ingredient);
        const std::unique_ptr<PizzaUnderTest> lackingPizza =
            GetParam().makePizza(missing.ingredient);
        if (lackingPizza == nullptr) {
            continue; // This version's factories always hand out this ingredient.
        }
        lackingPizza->setName("Test Pizza");
        lackingPizza->prepare();
        EXPECT_EQ(lackingPizza->describe(), expectedDescription(kind, missing.ingredient));
    }
}

TEST_P(PizzaKindTest, DescribeOfUnpreparedPizzaEndsAfterWith) {
    EXPECT_EQ(pizza->describe(), std::string(" with "));
    pizza->setName("First Name");
    pizza->setName("Test Pizza");
    EXPECT_EQ(pizza->describe(), std::string("Test Pizza with "));
}

TEST_P(PizzaKindTest, BakeCutAndBoxPrintTheStepsEveryKindShares) {
    pizza->bake();
    pizza->cut();
    pizza->box();
    EXPECT_EQ(output.text(), "\tBake at 400 for 25 minutes.\n"
                             "\tCuting the pizza into diagonal slices.\n"
                             "\tPlacing pizza in official pizza store box.\n");
}

} // namespace
