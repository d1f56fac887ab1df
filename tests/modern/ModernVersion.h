#pragma once

#include "modern/ingredients/Veggie.h"
#include "modern/pizzas/CheesePizza.h"
#include "modern/pizzas/ClamPizza.h"
#include "modern/pizzas/PepperoniPizza.h"
#include "modern/pizzas/Pizza.h"
#include "modern/pizzas/VeggiePizza.h"
#include "tests/Region.h"
#include "tests/modern/FakeIngredientFactory.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

// The traits of the companion for the shared suites: how to read what its classes hand out, where
// that differs from the classic program. Whatever a test keeps, it owns and releases.
struct Modern {
    using Fake = modern::FakeIngredientFactory;

    template <class Product> static std::string text(const std::unique_ptr<Product>& ingredient) {
        return ingredient->text();
    }
    static std::string veggieTexts(const modern::Veggies& veggies) {
        return veggies[0]->text() + ", " + veggies[1]->text() + ", " + veggies[2]->text();
    }
    template <class Product> static const void* objectOf(const std::unique_ptr<Product>& made) {
        return made.get();
    }
    // The first of the veggies.
    static const void* objectOf(const modern::Veggies& made) { return made[0].get(); }

    static std::string describe(const modern::Pizza& pizza) { return pizza.describe(); }

    // The name of a pizza's class as a region's row spells it: one of the classes in the program's
    // own folders, or of the region's own classes that its row names (ShopRow::className).
    static std::string className(const modern::Pizza& pizza,
                                 std::initializer_list<NamedClass> regionsOwn = {}) {
        std::vector<NamedClass> classes{
            {typeid(modern::CheesePizza), "CheesePizza"},
            {typeid(modern::ClamPizza), "ClamPizza"},
            {typeid(modern::PepperoniPizza), "PepperoniPizza"},
            {typeid(modern::VeggiePizza), "VeggiePizza"},
        };
        classes.insert(classes.end(), regionsOwn);
        for (const auto& [type, name] : classes) {
            if (std::type_index(typeid(pizza)) == type) {
                return name;
            }
        }
        return "a class named neither by Modern::className in "
               "tests/modern/ModernVersion.h nor by its region's row";
    }

    template <class Kind> static std::unique_ptr<modern::Pizza> withFake(Fake::Record& record) {
        return std::make_unique<Kind>(std::make_unique<Fake>(record));
    }
};
