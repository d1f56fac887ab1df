#include "tests/modern/ModernAdapters.h"

#include "modern/ingredients/Ingredient.h"
#include "modern/ingredients/PizzaIngredientFactory.h"
#include "modern/ingredients/Veggie.h"
#include "modern/ordering/PizzaShop.h"
#include "modern/pizzas/CheesePizza.h"
#include "modern/pizzas/ClamPizza.h"
#include "modern/pizzas/PepperoniPizza.h"
#include "modern/pizzas/Pizza.h"
#include "modern/pizzas/VeggiePizza.h"
#include "tests/IngredientFactoryUnderTest.h"
#include "tests/PizzaShopUnderTest.h"
#include "tests/PizzaUnderTest.h"
#include "tests/modern/FakeIngredientFactory.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

std::string classNameOf(const modern::Pizza& pizza) {
    const std::array<std::pair<std::type_index, const char*>, 4> kinds{{
        {typeid(modern::CheesePizza), "CheesePizza"},
        {typeid(modern::ClamPizza), "ClamPizza"},
        {typeid(modern::PepperoniPizza), "PepperoniPizza"},
        {typeid(modern::VeggiePizza), "VeggiePizza"},
    }};
    for (const auto& [type, name] : kinds) {
        if (std::type_index(typeid(pizza)) == type) {
            return name;
        }
    }
    return "another class";
}

class ModernIngredientFactory final : public IngredientFactoryUnderTest {
public:
    explicit ModernIngredientFactory(std::unique_ptr<const modern::PizzaIngredientFactory> tested)
        : factory(std::move(tested)) {}

    HandOut makeCrust() override { return keep(factory->makeCrust()); }
    HandOut makeSauce() override { return keep(factory->makeSauce()); }
    HandOut makeVeggies() override {
        modern::Veggies veggies = factory->makeVeggies();
        HandOut handOut{veggies[0]->text() + ", " + veggies[1]->text() + ", " + veggies[2]->text(),
                        veggies[0].get()};
        for (std::unique_ptr<modern::Veggie>& veggie : veggies) {
            kept.push_back(std::move(veggie));
        }
        return handOut;
    }
    HandOut makeCheese() override { return keep(factory->makeCheese()); }
    HandOut makePepperoni() override { return keep(factory->makePepperoni()); }
    HandOut makeClams() override { return keep(factory->makeClams()); }

private:
    HandOut keep(std::unique_ptr<modern::Ingredient> ingredient) {
        HandOut handOut{ingredient->text(), ingredient.get()};
        kept.push_back(std::move(ingredient));
        return handOut;
    }

    std::unique_ptr<const modern::PizzaIngredientFactory> factory;
    // Everything handed out, alive until the adapter goes, so that no new ingredient can take the
    // address of one released.
    std::vector<std::unique_ptr<modern::Ingredient>> kept;
};

class ModernPizzaShop final : public PizzaShopUnderTest {
public:
    explicit ModernPizzaShop(std::unique_ptr<const modern::PizzaShop> tested)
        : shop(std::move(tested)) {}

    std::optional<ServedPizza> makePizza(std::string kind) override {
        return keep(shop->makePizza(std::move(kind)));
    }
    std::optional<ServedPizza> orderPizza(std::string kind) override {
        return keep(shop->orderPizza(std::move(kind)));
    }

private:
    std::optional<ServedPizza> keep(std::unique_ptr<modern::Pizza> pizza) {
        if (pizza == nullptr) {
            return std::nullopt;
        }
        ServedPizza served{classNameOf(*pizza), pizza->describe(), pizza.get()};
        kept.push_back(std::move(pizza));
        return served;
    }

    std::unique_ptr<const modern::PizzaShop> shop;
    // Every pizza handed back, alive until the adapter goes.
    std::vector<std::unique_ptr<modern::Pizza>> kept;
};

class ModernPizza final : public PizzaUnderTest {
public:
    ModernPizza(MakeModernPizza makePizza, const std::string& missing)
        : pizza(makePizza(std::make_unique<modern::FakeIngredientFactory>(record, missing))) {}

    void setName(std::string name) override { pizza->setName(std::move(name)); }
    std::optional<std::string> describe() const override { return pizza->describe(); }
    void prepare() override { pizza->prepare(); }
    void bake() override { pizza->bake(); }
    void cut() override { pizza->cut(); }
    void box() override { pizza->box(); }

    std::vector<std::string> requested() const override { return record.requested; }

private:
    // Declared first, so it outlives the pizza, whose factory writes to it.
    modern::FakeIngredientFactory::Record record;
    std::unique_ptr<modern::Pizza> pizza;
};

} // namespace

std::unique_ptr<IngredientFactoryUnderTest>
factoryUnderTest(std::unique_ptr<const modern::PizzaIngredientFactory> factory) {
    return std::make_unique<ModernIngredientFactory>(std::move(factory));
}

std::unique_ptr<PizzaShopUnderTest> shopUnderTest(std::unique_ptr<const modern::PizzaShop> shop) {
    return std::make_unique<ModernPizzaShop>(std::move(shop));
}

std::unique_ptr<PizzaUnderTest> pizzaUnderTest(MakeModernPizza makePizza,
                                               const std::string& missing) {
    if (!missing.empty()) {
        return nullptr;
    }
    return std::make_unique<ModernPizza>(makePizza, missing);
}
