#include "ordering/ChicagoPizzaShop.h"

#include "ingredients/ChicagoPizzaIngredientFactory.h"
#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/VeggiePizza.h"

#include <string>

Pizza* ChicagoPizzaShop::makePizza(std::string kind) const {
    PizzaIngredientFactory* ingredientFactory = new ChicagoPizzaIngredientFactory();
    Pizza* pizza = nullptr;
    if (kind == "cheese") {
        pizza = new CheesePizza(ingredientFactory);
        pizza->setName("Chicago Style Cheese Pizza");
    } else if (kind == "clam") {
        pizza = new ClamPizza(ingredientFactory);
        pizza->setName("Chicago Style Clam Pizza");
    } else if (kind == "pepperoni") {
        pizza = new PepperoniPizza(ingredientFactory);
        pizza->setName("Chicago Style Pepperoni Pizza");
    } else if (kind == "veggie") {
        pizza = new VeggiePizza(ingredientFactory);
        pizza->setName("Chicago Style Veggie Pizza");
    }
    return pizza;
}
