#pragma once

#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/Pizza.h"
#include "pizzas/VeggiePizza.h"
#include "tests/FakeIngredientFactory.h"
#include "tests/Region.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

// The traits of the classic program for the shared suites: how to read what its classes hand out,
// where that differs from the companion. Like the program, the suites release nothing its classes
// make: they have no virtual destructors.
struct Classic {
    using Fake = FakeIngredientFactory;

    static std::string text(const std::string* ingredient) { return *ingredient; }
    // The three veggies, from the first of them, joined by ", ".
    static std::string veggieTexts(const std::string* veggies) {
        return veggies[0] + ", " + veggies[1] + ", " + veggies[2];
    }
    // An ingredient, or the first of the veggies.
    static const void* objectOf(const std::string* made) { return made; }

    // Nothing where the pizza has no description, as a plain Pizza has none.
    static std::optional<std::string> describe(const Pizza& pizza) {
        const std::string* description = pizza.describe();
        if (description == nullptr) {
            return std::nullopt;
        }
        return *description;
    }

    // The name of a pizza's class as a region's row spells it: one of the classes in the program's
    // own folders, or of the region's own classes that its row names (ShopRow::className).
    static std::string className(const Pizza& pizza,
                                 std::initializer_list<NamedClass> regionsOwn = {}) {
        std::vector<NamedClass> classes{
            {typeid(CheesePizza), "CheesePizza"},
            {typeid(ClamPizza), "ClamPizza"},
            {typeid(PepperoniPizza), "PepperoniPizza"},
            {typeid(VeggiePizza), "VeggiePizza"},
        };
        classes.insert(classes.end(), regionsOwn);
        for (const auto& [type, name] : classes) {
            if (std::type_index(typeid(pizza)) == type) {
                return name;
            }
        }
        return "a class named neither by Classic::className in tests/ClassicVersion.h nor by its "
               "region's row";
    }

    template <class Kind> static Pizza* withFake(Fake::Record& record) {
        return new Kind(new Fake(record));
    }
};
