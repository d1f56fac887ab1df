#include "examples/texas/modern/TexasPizzaShop.h"

#include "examples/texas/modern/TexasPizzaIngredientFactory.h"
#include "modern/pizzas/CheesePizza.h"
#include "modern/pizzas/ClamPizza.h"
#include "modern/pizzas/PepperoniPizza.h"
#include "modern/pizzas/VeggiePizza.h"

#include <memory>
#include <string>
#include <utility>

namespace modern {

std::unique_ptr<Pizza> TexasPizzaShop::makePizza(std::string kind) const {
    std::unique_ptr<PizzaIngredientFactory> ingredientFactory =
        std::make_unique<TexasPizzaIngredientFactory>();
    std::unique_ptr<Pizza> pizza;
    if (kind == "cheese") {
        pizza = std::make_unique<CheesePizza>(std::move(ingredientFactory));
        pizza->setName("Texas Style Cheese Pizza");
    } else if (kind == "clam") {
        pizza = std::make_unique<ClamPizza>(std::move(ingredientFactory));
        pizza->setName("Texas Style Clam Pizza");
    } else if (kind == "pepperoni") {
        pizza = std::make_unique<PepperoniPizza>(std::move(ingredientFactory));
        pizza->setName("Texas Style Pepperoni Pizza");
    } else if (kind == "veggie") {
        pizza = std::make_unique<VeggiePizza>(std::move(ingredientFactory));
        pizza->setName("Texas Style Veggie Pizza");
    }
    return pizza;
}

} // namespace modern
