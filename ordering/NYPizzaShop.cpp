#include "ordering/NYPizzaShop.h"

#include "ingredients/NYPizzaIngredientFactory.h"
#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/VeggiePizza.h"

#include <string>

// readme: makePizza
Pizza* NYPizzaShop::makePizza(std::string kind) const {
    PizzaIngredientFactory* ingredientFactory = new NYPizzaIngredientFactory();
    Pizza* pizza = nullptr;
    if (kind == "cheese") {
        pizza = new CheesePizza(ingredientFactory);
        pizza->setName("New York Style Cheese Pizza");
    } else if (kind == "clam") {
        // readme: end: and so on for every other kind
        pizza = new ClamPizza(ingredientFactory);
        pizza->setName("New York Style Clam Pizza");
    } else if (kind == "pepperoni") {
        pizza = new PepperoniPizza(ingredientFactory);
        pizza->setName("New York Style Pepperoni Pizza");
    } else if (kind == "veggie") {
        pizza = new VeggiePizza(ingredientFactory);
        pizza->setName("New York Style Veggie Pizza");
        // readme: makePizza
    }
    return pizza;
}
// readme: end
