#include "ordering/CaliforniaPizzaShop.h"

#include "ingredients/CaliforniaPizzaIngredientFactory.h"
#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/VeggiePizza.h"

#include <string>

Pizza* CaliforniaPizzaShop::makePizza(std::string kind) const {
    PizzaIngredientFactory* ingredientFactory = new CaliforniaPizzaIngredientFactory();
    Pizza* pizza = nullptr;
    if (kind == "cheese") {
        pizza = new CheesePizza(ingredientFactory);
        pizza->setName("California Style Cheese Pizza");
    } else if (kind == "clam") {
        pizza = new ClamPizza(ingredientFactory);
        pizza->setName("California Style Clam Pizza");
    } else if (kind == "pepperoni") {
        pizza = new PepperoniPizza(ingredientFactory);
        pizza->setName("California Style Pepperoni Pizza");
    } else if (kind == "veggie") {
        pizza = new VeggiePizza(ingredientFactory);
        pizza->setName("California Style Veggie Pizza");
    }
    return pizza;
}
