#include "examples/one-shop/ComposedPizzaShop.h"

#include "pizzas/Pizza.h"

#include <string>
#include <utility>
#include <vector>

ComposedPizzaShop::ComposedPizzaShop(PizzaIngredientFactory* (*factoryMaker)(),
                                     std::vector<MenuItem> items)
    : createIngredientFactory(factoryMaker), menu(std::move(items)) {}

Pizza* ComposedPizzaShop::makePizza(std::string kind) const {
    PizzaIngredientFactory* ingredientFactory = createIngredientFactory();
    for (const MenuItem& item : menu) {
        if (item.kind == kind) {
            Pizza* pizza = item.createPizza(ingredientFactory);
            pizza->setName(item.styleName);
            return pizza;
        }
    }
    return nullptr;
}
