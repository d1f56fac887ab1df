#pragma once

#include "ordering/PizzaShop.h"

#include <string>
#include <vector>

class PizzaIngredientFactory;

// The alternative to a shop class per region: one shop class, composed instead of subclassed. A
// region is a value given to the constructor: how to make its ingredient factory, and its menu,
// which names for each keyword the pizza class to create and the name to give it. orderPizza is
// PizzaShop's, unchanged; makePizza looks the keyword up instead of being overridden per region.
class ComposedPizzaShop final : public PizzaShop {
public:
    struct MenuItem {
        std::string kind;
        Pizza* (*createPizza)(PizzaIngredientFactory* ingredientFactory);
        std::string styleName;
    };

    ComposedPizzaShop(PizzaIngredientFactory* (*factoryMaker)(), std::vector<MenuItem> items);

    Pizza* makePizza(std::string kind) const override;

private:
    PizzaIngredientFactory* (*createIngredientFactory)();
    std::vector<MenuItem> menu;
};

// The creation functions a region's value is made of, one instantiation per class.
template <class ConcreteFactory> PizzaIngredientFactory* makeFactoryOf() {
    return new ConcreteFactory();
}

template <class ConcretePizza> Pizza* makePizzaOf(PizzaIngredientFactory* ingredientFactory) {
    return new ConcretePizza(ingredientFactory);
}
