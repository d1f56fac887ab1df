#pragma once

#include <string>

class Pizza;
class PizzaIngredientFactory;

// The ordering workflow, the same in every shop. The one step it leaves to each regional shop is
// makePizza: which region's ingredient factory the pizza gets, and the name it goes by.
class PizzaShop {
public:
    // A new, named pizza of this kind, or null when the kind is none of "cheese", "clam",
    // "pepperoni" and "veggie".
    virtual Pizza* makePizza(std::string kind) const = 0;

    // The pizza made, prepared, baked, cut and boxed, or null when makePizza made none.
    Pizza* orderPizza(std::string kind) const;

protected:
    // A regional shop's display names for the four kinds.
    struct StyleNames {
        const char* cheese;
        const char* clam;
        const char* pepperoni;
        const char* veggie;
    };

    // What every makePizza does once its shop has chosen a factory: a new pizza of the kind, made
    // with that factory and named in the shop's style, or null when no kind matches.
    static Pizza* makeNamedPizza(const std::string& kind, PizzaIngredientFactory* ingredientFactory,
                                 const StyleNames& styleNames);
};
