#include "examples/texas/TexasPizzaShop.h"

#include "examples/texas/TexasPizzaIngredientFactory.h"
#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/VeggiePizza.h"

#include <string>

Pizza* TexasPizzaShop::makePizza(std::string kind) const {
    PizzaIngredientFactory* ingredientFactory = new TexasPizzaIngredientFactory();
    Pizza* pizza = nullptr;
    if (kind == "cheese") {
        pizza = new CheesePizza(ingredientFactory);
        pizza->setName("Texas Style Cheese Pizza");
    } else if (kind == "clam") {
        pizza = new ClamPizza(ingredientFactory);
        pizza->setName("Texas Style Clam Pizza");
    } else if (kind == "pepperoni") {
        pizza = new PepperoniPizza(ingredientFactory);
        pizza->setName("Texas Style Pepperoni Pizza");
    } else if (kind == "veggie") {
        pizza = new VeggiePizza(ingredientFactory);
        pizza->setName("Texas Style Veggie Pizza");
    }
    return pizza;
}
