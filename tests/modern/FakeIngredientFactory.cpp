#include "tests/modern/FakeIngredientFactory.h"

#include <memory>
#include <string>
#include <utility>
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

FakeIngredientFactory::FakeIngredientFactory(Record& testsRecord, std::string missingIngredient)
    : record(testsRecord), missing(std::move(missingIngredient)) {}

FakeIngredientFactory::~FakeIngredientFactory() {
    record.destroyed.emplace_back("FakeIngredientFactory");
}

template <typename Product>
std::unique_ptr<Product> FakeIngredientFactory::handOut(const char* text) const {
    record.requested.emplace_back(text);
    if (missing == text) {
        return nullptr;
    }
    return std::make_unique<FakeIngredient<Product>>(text, record.destroyed);
}

std::unique_ptr<Crust> FakeIngredientFactory::makeCrust() const {
    return handOut<Crust>("Fake Crust");
}

std::unique_ptr<Sauce> FakeIngredientFactory::makeSauce() const {
    return handOut<Sauce>("Fake Sauce");
}

Veggies FakeIngredientFactory::makeVeggies() const {
    record.requested.emplace_back("Fake Veggies");
    return {std::make_unique<FakeIngredient<Veggie>>("Fake Okra", record.destroyed),
            std::make_unique<FakeIngredient<Veggie>>("Fake Kale", record.destroyed),
            std::make_unique<FakeIngredient<Veggie>>("Fake Leek", record.destroyed)};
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
