#include "modern/ordering/PizzaShop.h"

#include "modern/pizzas/Pizza.h"

#include <memory>
#include <string>
#include <utility>

namespace modern {

std::unique_ptr<Pizza> PizzaShop::orderPizza(std::string kind) const {
    std::unique_ptr<Pizza> pizza = makePizza(std::move(kind));
    if (pizza != nullptr) {
        pizza->prepare();
        pizza->bake();
        pizza->cut();
        pizza->box();
    }
    return pizza;
}

} // namespace modern
