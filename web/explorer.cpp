// What the explorer's page asks of the companion's classes, through embind. It adds nothing to
// them: it places real orders and reads each object's class from its RTTI and its text from
// itself. The classic program cannot answer the same questions: its ingredients all derive from
// std::string, with no virtual function, so RTTI cannot tell them apart. The page's step mode
// needs none of this: it plays the classic program's recorded run alone.
#include "modern/ingredients/CaliforniaPizzaIngredientFactory.h"
#include "modern/ingredients/Cheese.h"
#include "modern/ingredients/ChicagoPizzaIngredientFactory.h"
#include "modern/ingredients/Clams.h"
#include "modern/ingredients/Crust.h"
#include "modern/ingredients/Ingredient.h"
#include "modern/ingredients/NYPizzaIngredientFactory.h"
#include "modern/ingredients/Pepperoni.h"
#include "modern/ingredients/PizzaIngredientFactory.h"
#include "modern/ingredients/Sauce.h"
#include "modern/ingredients/Veggie.h"
#include "modern/ordering/CaliforniaPizzaShop.h"
#include "modern/ordering/ChicagoPizzaShop.h"
#include "modern/ordering/NYPizzaShop.h"
#include "modern/ordering/PizzaShop.h"
#include "modern/pizzas/CheesePizza.h"
#include "modern/pizzas/ClamPizza.h"
#include "modern/pizzas/PepperoniPizza.h"
#include "modern/pizzas/Pizza.h"
#include "modern/pizzas/VeggiePizza.h"
#include "support/StandardOutputCapture.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

using emscripten::val;

namespace {

// A class as C++ spells it, "modern::ThinCrust", from its RTTI.
std::string className(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? std::string(demangled.get()) : std::string(type.name());
}

// The dynamic class of object, where Base has a virtual function.
template <typename Base> std::string classOf(const Base& object) {
    return className(typeid(object));
}

// The classes of one role in the patterns, for the page's picture.
template <typename... Classes> struct Role {
    static val classNames() {
        val names = val::array();
        (names.call<void>("push", className(typeid(Classes))), ...);
        return names;
    }

    // The one of these classes that object is an instance of: its abstract kind.
    template <typename Base> static std::string of(const Base& object) {
        const std::array<std::pair<bool, const std::type_info*>, sizeof...(Classes)> candidates{
            {{dynamic_cast<const Classes*>(&object) != nullptr, &typeid(Classes)}...}};
        for (const auto& [isInstance, type] : candidates) {
            if (isInstance) {
                return className(*type);
            }
        }
        return {};
    }
};

using IngredientKinds = Role<modern::Crust, modern::Sauce, modern::Cheese, modern::Veggie,
                             modern::Pepperoni, modern::Clams>;
using PizzaKinds =
    Role<modern::CheesePizza, modern::ClamPizza, modern::PepperoniPizza, modern::VeggiePizza>;

template <typename Shop> std::unique_ptr<modern::PizzaShop> openShop() {
    return std::make_unique<Shop>();
}

template <typename Factory> std::unique_ptr<modern::PizzaIngredientFactory> makeFactory() {
    return std::make_unique<Factory>();
}

struct Region {
    const char* name;
    // A new one of the factory that the region's makePizza creates and hands to the pizza. No
    // object hands that one out, so the page reads the factory's class from this one, and its
    // tests hold each ingredient of the region's pizzas to what this one makes.
    std::unique_ptr<modern::PizzaIngredientFactory> (*makeIngredientFactory)();
    std::unique_ptr<modern::PizzaShop> (*open)();
};

const std::array<Region, 3> regions{{
    {"New York", &makeFactory<modern::NYPizzaIngredientFactory>, &openShop<modern::NYPizzaShop>},
    {"Chicago", &makeFactory<modern::ChicagoPizzaIngredientFactory>,
     &openShop<modern::ChicagoPizzaShop>},
    {"California", &makeFactory<modern::CaliforniaPizzaIngredientFactory>,
     &openShop<modern::CaliforniaPizzaShop>},
}};

// The class of the region's ingredient factory, read from a new one.
std::string ingredientFactoryClass(const Region& region) {
    return classOf(*region.makeIngredientFactory());
}

// The classes of what the region's ingredient factory makes, from every one of its operations: an
// operation added to the factory is added here, or a browser test finds its product made by none.
val ingredientFactoryProducts(const Region& region) {
    const std::unique_ptr<modern::PizzaIngredientFactory> factory = region.makeIngredientFactory();
    val classes = val::array();
    const auto add = [&classes](const modern::Ingredient& made) {
        classes.call<void>("push", classOf(made));
    };
    add(*factory->makeCrust());
    add(*factory->makeSauce());
    for (const std::unique_ptr<modern::Veggie>& veggie : factory->makeVeggies()) {
        add(*veggie);
    }
    add(*factory->makeCheese());
    add(*factory->makePepperoni());
    add(*factory->makeClams());
    return classes;
}

// Each region's name (its index is what order takes), the classes of its shop and of its
// ingredient factory and of what that factory makes, the classes of every role, and the bases of
// the shops, factories, pizzas and ingredients, for the page's controls, its picture and its steps.
val patterns() {
    val regionRows = val::array();
    for (const Region& region : regions) {
        val row = val::object();
        row.set("name", std::string(region.name));
        const std::unique_ptr<modern::PizzaShop> shop = region.open();
        row.set("shopClass", classOf(*shop));
        row.set("ingredientFactoryClass", ingredientFactoryClass(region));
        row.set("ingredientFactoryProducts", ingredientFactoryProducts(region));
        regionRows.call<void>("push", row);
    }
    val roles = val::object();
    roles.set("regions", regionRows);
    roles.set("shopBase", className(typeid(modern::PizzaShop)));
    roles.set("ingredientFactoryBase", className(typeid(modern::PizzaIngredientFactory)));
    roles.set("pizzaBase", className(typeid(modern::Pizza)));
    roles.set("ingredientBase", className(typeid(modern::Ingredient)));
    roles.set("pizzaKinds", PizzaKinds::classNames());
    roles.set("ingredientKinds", IngredientKinds::classNames());
    return roles;
}

// The order of keyword at the shop of regions[regionIndex], as its objects report it: the classes
// of the shop, the factory and the pizza, each ingredient's class, abstract kind and text, the
// steps that the order printed and the description. Without a pizza, pizzaClass and description
// are null.
val order(std::size_t regionIndex, const std::string& keyword) {
    const Region& region = regions.at(regionIndex);
    const std::unique_ptr<modern::PizzaShop> shop = region.open();
    std::unique_ptr<modern::Pizza> pizza;
    std::string steps;
    {
        const StandardOutputCapture capture;
        pizza = shop->orderPizza(keyword);
        steps = capture.text();
    }
    val report = val::object();
    report.set("shopClass", classOf(*shop));
    report.set("ingredientFactoryClass", ingredientFactoryClass(region));
    report.set("steps", steps);
    val ingredients = val::array();
    if (pizza == nullptr) {
        report.set("pizzaClass", val::null());
        report.set("description", val::null());
    } else {
        report.set("pizzaClass", classOf(*pizza));
        report.set("description", pizza->describe());
        for (const modern::Ingredient* ingredient : pizza->ingredients()) {
            val row = val::object();
            row.set("className", classOf(*ingredient));
            row.set("kind", IngredientKinds::of(*ingredient));
            row.set("text", std::string(ingredient->text()));
            ingredients.call<void>("push", row);
        }
    }
    report.set("ingredients", ingredients);
    return report;
}

} // namespace

EMSCRIPTEN_BINDINGS(pizza_party_explorer) {
    emscripten::function("patterns", &patterns);
    emscripten::function("order", &order);
}
