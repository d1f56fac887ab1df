/*
 * Turns what the classic program returns through raw pointers into values the shared tests can
 * compare. Each adapter keeps a pointer to a program object and forwards calls to it. Results come
 * back as text plus the original address, so tests can check both content and identity. A null
 * pizza or description becomes an empty optional. The four functions at the end hand the adapters
 * out as interface pointers, which keeps the concrete classes private to this code.
 */
#include "tests/ClassicAdapters.h"

#include "ingredients/PizzaIngredientFactory.h"
#include "ordering/PizzaShop.h"
#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/Pizza.h"
#include "pizzas/VeggiePizza.h"
#include "tests/FakeIngredientFactory.h"
#include "tests/IngredientFactoryUnderTest.h"
#include "tests/PizzaShopUnderTest.h"
#include "tests/PizzaUnderTest.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

std::string classNameOf(const Pizza& pizza) {
    const std::array<std::pair<std::type_index, const char*>, 4> kinds{{
        {typeid(CheesePizza), "CheesePizza"},
        {typeid(ClamPizza), "ClamPizza"},
        {typeid(PepperoniPizza), "PepperoniPizza"},
        {typeid(VeggiePizza), "VeggiePizza"},
    }};
    // The match is on the exact type, not on inheritance: a plain Pizza, or a class derived from
    // CheesePizza, falls through to "another class".
    for (const auto& [type, name] : kinds) {
        if (std::type_index(typeid(pizza)) == type) {
            return name;
        }
    }
    return "another class";
}

// Copies the text, so the result stays valid whatever happens to the pizza's string; null means no
// description, which differs from an empty one.
std::optional<std::string> descriptionOf(const Pizza& pizza) {
    const std::string* description = pizza.describe();
    if (description == nullptr) {
        return std::nullopt;
    }
    return *description;
}

// The null check must come first, since both helpers take a reference to the pizza.
std::optional<ServedPizza> served(const Pizza* pizza) {
    if (pizza == nullptr) {
        return std::nullopt;
    }
    return ServedPizza{classNameOf(*pizza), descriptionOf(*pizza), pizza};
}

class ClassicIngredientFactory final : public IngredientFactoryUnderTest {
public:
    explicit ClassicIngredientFactory(const PizzaIngredientFactory* tested) : factory(tested) {}

    HandOut makeCrust() override { return handOut(factory->makeCrust()); }
    HandOut makeSauce() override { return handOut(factory->makeSauce()); }
    HandOut makeVeggies() override {
        // The factory returns a pointer to the first of three strings, so it must point to at
        // least three. The array's address stands for the whole set.
        const std::string* veggies = factory->makeVeggies();
        return {veggies[0] + ", " + veggies[1] + ", " + veggies[2], veggies};
    }
    HandOut makeCheese() override { return handOut(factory->makeCheese()); }
    HandOut makePepperoni() override { return handOut(factory->makePepperoni()); }
    HandOut makeClams() override { return handOut(factory->makeClams()); }

private:
    // Dereferences without a check, so the wrapped factory must never return null here.
    static HandOut handOut(const std::string* ingredient) { return {*ingredient, ingredient}; }

    const PizzaIngredientFactory* factory;
};

class ClassicPizzaShop final : public PizzaShopUnderTest {
public:
    explicit ClassicPizzaShop(const PizzaShop* tested) : shop(tested) {}

    // A kind the shop answers with null reaches the test as an empty optional.
    std::optional<ServedPizza> makePizza(std::string kind) override {
        return served(shop->makePizza(std::move(kind)));
    }
    std::optional<ServedPizza> orderPizza(std::string kind) override {
        return served(shop->orderPizza(std::move(kind)));
    }

private:
    const PizzaShop* shop;
};

class ClassicPizza final : public PizzaUnderTest {
public:
    ClassicPizza(MakeClassicPizza makePizza, const std::string& missing)
        : factory(missing), pizza(makePizza(&factory)) {}
    // A plain Pizza, which has no factory.
    ClassicPizza() : pizza(new Pizza()) {}

    void setName(std::string name) override { pizza->setName(std::move(name)); }
    std::optional<std::string> describe() const override { return descriptionOf(*pizza); }
    void prepare() override { pizza->prepare(); }
    void bake() override { pizza->bake(); }
    void cut() override { pizza->cut(); }
    void box() override { pizza->box(); }

    std::vector<std::string> requested() const override { return factory.requested; }

private:
    // Must stay declared before pizza: members are initialised in declaration order, and makePizza
    // is given this member's address.
    FakeIngredientFactory factory;
    Pizza* pizza;
};

} // namespace

std::unique_ptr<IngredientFactoryUnderTest>
factoryUnderTest(const PizzaIngredientFactory* factory) {
    return std::make_unique<ClassicIngredientFactory>(factory);
}

std::unique_ptr<PizzaShopUnderTest> shopUnderTest(const PizzaShop* shop) {
    return std::make_unique<ClassicPizzaShop>(shop);
}

std::unique_ptr<PizzaUnderTest> pizzaUnderTest(MakeClassicPizza makePizza,
                                               const std::string& missing) {
    return std::make_unique<ClassicPizza>(makePizza, missing);
}

std::unique_ptr<PizzaUnderTest> classicPlainPizza() {
    return std::make_unique<ClassicPizza>();
}
