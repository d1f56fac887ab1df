#include "ordering/PizzaShop.h"

#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/Pizza.h"
#include "pizzas/VeggiePizza.h"

#include <string>
#include <utility>

Pizza* PizzaShop::orderPizza(std::string kind) const {
    Pizza* pizza = makePizza(std::move(kind));
    if (pizza != nullptr) {
        pizza->prepare();
        pizza->bake();
        pizza->cut();
        pizza->box();
    }
    return pizza;
}

Pizza* PizzaShop::makeNamedPizza(const std::string& kind, PizzaIngredientFactory* ingredientFactory,
                                 const StyleNames& styleNames) {
    Pizza* pizza = nullptr;
    const char* styleName = nullptr;
    if (kind == "cheese") {
        pizza = new CheesePizza(ingredientFactory);
        styleName = styleNames.cheese;
    } else if (kind == "clam") {
        pizza = new ClamPizza(ingredientFactory);
        styleName = styleNames.clam;
    } else if (kind == "pepperoni") {
        pizza = new PepperoniPizza(ingredientFactory);
        styleName = styleNames.pepperoni;
    } else if (kind == "veggie") {
        pizza = new VeggiePizza(ingredientFactory);
        styleName = styleNames.veggie;
    }
    if (pizza != nullptr) {
        pizza->setName(styleName);
    }
    return pizza;
}
