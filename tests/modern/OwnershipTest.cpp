// What ownership adds to the shared suites: a pizza owns its factory and exactly the ingredients
// it fetched, shows them through ingredients(), and releases each of them exactly when it should.
#include "modern/ingredients/Ingredient.h"
#include "support/StandardOutputCapture.h"
#include "tests/Rows.h"
#include "tests/modern/FakeIngredientFactory.h"
#include "tests/modern/ModernRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using modern::FakeIngredientFactory;
using modern::Ingredient;

// Copies the texts out of the ingredients, so the result can still be compared after the pizza has
// destroyed them.
std::vector<std::string> sortedTextsOf(const std::vector<const Ingredient*>& ingredients) {
    std::vector<std::string> texts;
    texts.reserve(ingredients.size());
    for (const Ingredient* ingredient : ingredients) {
        texts.push_back(ingredient->text());
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Takes its argument by value, so the caller's list keeps its order. Sorting both sides of a
// comparison ignores the order of destruction but still counts entries: one text too many fails.
std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

template <class Row> class OwnershipTest : public testing::Test {
protected:
    StandardOutputCapture output;
    // The fake factory is given this record by reference. As a member of the fixture it outlives a
    // pizza made in a test's body, so destructors that run at the end of the body can still write
    // to it.
    FakeIngredientFactory::Record record;
};

TYPED_TEST_SUITE(OwnershipTest, ModernKinds, RowNumber);

TYPED_TEST(OwnershipTest, APizzaIsMadeOfExactlyTheObjectsPrepareFetched) {
    const auto pizza = TypeParam::withFake(this->record);
    EXPECT_EQ(pizza->ingredients(), std::vector<const Ingredient*>{}) << "before prepare";
    pizza->prepare();
    // Compares pointers and not texts: an equal copy of an ingredient, or the same objects in
    // another order, would fail.
    EXPECT_EQ(pizza->ingredients(), this->record.made) << "the fake's objects, in order";
}

TYPED_TEST(OwnershipTest, DestroyingAPizzaDestroysItsFactoryAndItsIngredients) {
    auto pizza = TypeParam::withFake(this->record);
    pizza->prepare();
    // Must be read before the reset below, after which the pointers from ingredients() dangle.
    std::vector<std::string> owned = sortedTextsOf(pizza->ingredients());
    EXPECT_EQ(this->record.destroyed, std::vector<std::string>{}) << "while the pizza is alive";

    pizza.reset();
    // The factory is recorded under this name beside the ingredients, so the list has to be sorted
    // again after it is added.
    owned.emplace_back("FakeIngredientFactory");
    EXPECT_EQ(sorted(this->record.destroyed), sorted(owned));
}

TYPED_TEST(OwnershipTest, PrepareAgainDestroysTheIngredientsItReplaces) {
    const auto pizza = TypeParam::withFake(this->record);
    pizza->prepare();
    const std::vector<std::string> replaced = sortedTextsOf(pizza->ingredients());
    // Leaves only the second round's objects in `made`, for the last comparison. `destroyed` is
    // not cleared, so it must end up holding the replaced ingredients and nothing else; the
    // factory's name in it would fail the test.
    this->record.made.clear();
    pizza->prepare();
    EXPECT_EQ(sorted(this->record.destroyed), replaced);
    EXPECT_EQ(pizza->ingredients(), this->record.made) << "the fake's new objects, in order";
}

} // namespace
