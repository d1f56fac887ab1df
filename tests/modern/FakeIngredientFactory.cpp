#include "tests/modern/FakeIngredientFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace modern {

namespace {

// An ingredient of one abstract product's type that notes its own destruction.
template <typename Product> class FakeIngredient final : public Product {
public:
    FakeIngredient(const char* givenText, std::vector<std::string>& destructions)
        : ownText(givenText), destroyed(destructions) {}
    FakeIngredient(const FakeIngredient&) = delete;
    FakeIngredient& operator=(const FakeIngredient&) = delete;
    FakeIngredient(FakeIngredient&&) = delete;
    FakeIngredient& operator=(FakeIngredient&&) = delete;
    ~FakeIngredient() override { destroyed.push_back(ownText); }

    std::string text() const override { return ownText; }

private:
    std::string ownText;
    std::vector<std::string>& destroyed;
};

} // namespace

FakeIngredientFactory::FakeIngredientFactory(Record& testsRecord) : record(testsRecord) {}

FakeIngredientFactory::~FakeIngredientFactory() {
    record.destroyed.emplace_back("FakeIngredientFactory");
}

template <typename Product>
std::unique_ptr<Product> FakeIngredientFactory::make(const char* text) const {
    auto ingredient = std::make_unique<FakeIngredient<Product>>(text, record.destroyed);
    record.made.push_back(ingredient.get());
    return ingredient;
}

template <typename Product>
std::unique_ptr<Product> FakeIngredientFactory::handOut(const char* text) const {
    record.requested.emplace_back(text);
    return make<Product>(text);
}

std::unique_ptr<Crust> FakeIngredientFactory::makeCrust() const {
    return handOut<Crust>("Fake Crust");
}

std::unique_ptr<Sauce> FakeIngredientFactory::makeSauce() const {
    return handOut<Sauce>("Fake Sauce");
}

Veggies FakeIngredientFactory::makeVeggies() const {
    record.requested.emplace_back("Fake Veggies");
    return {make<Veggie>("Fake Okra"), make<Veggie>("Fake Kale"), make<Veggie>("Fake Leek")};
}

std::unique_ptr<Cheese> FakeIngredientFactory::makeCheese() const {
    return handOut<Cheese>("Fake Cheese");
}

std::unique_ptr<Pepperoni> FakeIngredientFactory::makePepperoni() const {
    return handOut<Pepperoni>("Fake Pepperoni");
}

std::unique_ptr<Clams> FakeIngredientFactory::makeClams() const {
    return handOut<Clams>("Fake Clams");
}

} // namespace modern
