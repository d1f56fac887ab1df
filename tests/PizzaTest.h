#pragma once

#include "support/StandardOutputCapture.h"
#include "tests/PizzaKind.h"

#include <gtest/gtest.h>

#include <string>

// The pizza kind suite, written once for every version: each test program instantiates it with
// its own KindRow types. Each test makes its pizza with a fake ingredient factory and calls the
// pizza's own operations; the version's traits only read its description.
template <class Row> class PizzaKindTest : public testing::Test {
protected:
    // What the pizzas print comes here, never to the test's report.
    StandardOutputCapture output;
    // Declared before any pizza, so that it outlives the fakes that write to it.
    typename Row::Version::Fake::Record record;
    const PizzaKind& kind = Row::kind;
};

TYPED_TEST_SUITE_P(PizzaKindTest);

TYPED_TEST_P(PizzaKindTest, PrepareAsksItsFactoryForExactlyItsOwnIngredients) {
    const auto pizza = TypeParam::withFake(this->record);
    pizza->prepare();
    EXPECT_EQ(this->output.text(), this->kind.preparationLine);
    EXPECT_EQ(this->record.requested, this->kind.requests());
}

TYPED_TEST_P(PizzaKindTest, DescribeOfPreparedPizzaListsItsIngredients) {
    using Version = typename TypeParam::Version;
    const auto pizza = TypeParam::withFake(this->record);
    pizza->setName("Test Pizza");
    pizza->prepare();
    EXPECT_EQ(Version::describe(*pizza), this->kind.description());
}

TYPED_TEST_P(PizzaKindTest, DescribeOfUnpreparedPizzaEndsAfterWith) {
    using Version = typename TypeParam::Version;
    const auto pizza = TypeParam::withFake(this->record);
    EXPECT_EQ(Version::describe(*pizza), std::string(" with "));
    pizza->setName("First Name");
    pizza->setName("Test Pizza");
    EXPECT_EQ(Version::describe(*pizza), std::string("Test Pizza with "));
}

TYPED_TEST_P(PizzaKindTest, BakeCutAndBoxPrintTheStepsEveryKindShares) {
    const auto pizza = TypeParam::withFake(this->record);
    pizza->bake();
    pizza->cut();
    pizza->box();
    EXPECT_EQ(this->output.text(), "\tBake at 400 for 25 minutes.\n"
                                   "\tCuting the pizza into diagonal slices.\n"
                                   "\tPlacing pizza in official pizza store box.\n");
}

REGISTER_TYPED_TEST_SUITE_P(PizzaKindTest, PrepareAsksItsFactoryForExactlyItsOwnIngredients,
                            DescribeOfPreparedPizzaListsItsIngredients,
                            DescribeOfUnpreparedPizzaEndsAfterWith,
                            BakeCutAndBoxPrintTheStepsEveryKindShares);
