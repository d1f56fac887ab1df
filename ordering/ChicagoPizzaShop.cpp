#include "ordering/ChicagoPizzaShop.h"

#include "ingredients/ChicagoPizzaIngredientFactory.h"

#include <string>

Pizza* ChicagoPizzaShop::makePizza(std::string kind) const {
    return makeNamedPizza(kind, new ChicagoPizzaIngredientFactory(),
                          {"Chicago Style Cheese Pizza", "Chicago Style Clam Pizza",
                           "Chicago Style Pepperoni Pizza", "Chicago Style Veggie Pizza"});
}
