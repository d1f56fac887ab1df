#pragma once

#include <string>

class Pizza;

// The ordering workflow, the same in every shop. It leaves one step, makePizza, to each regional
// shop: that is the Factory Method, where the shop decides which pizza class to create, with which
// region's ingredient factory, and under which name.
class PizzaShop {
public:
    // A new, named pizza of this kind, or null when the kind is not on this shop's menu. A menu is
    // some or all of "cheese", "clam", "pepperoni" and "veggie", and nothing else, not even another
    // case or spacing of them, is on any menu.
    virtual Pizza* makePizza(std::string kind) const = 0;

    // The pizza made, prepared, baked, cut and boxed, or null when makePizza made none.
    Pizza* orderPizza(std::string kind) const;
};
