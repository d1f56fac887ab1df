#include "ordering/PizzaShop.h"

#include "pizzas/Pizza.h"

#include <string>
#include <utility>

// readme: orderPizza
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
// readme: end
