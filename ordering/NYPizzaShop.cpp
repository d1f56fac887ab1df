#include "ordering/NYPizzaShop.h"

#include "ingredients/NYPizzaIngredientFactory.h"

#include <string>

Pizza* NYPizzaShop::makePizza(std::string kind) const {
    return makeNamedPizza(kind, new NYPizzaIngredientFactory(),
                          {"New York Style Cheese Pizza", "New York Style Clam Pizza",
                           "New York Style Pepperoni Pizza", "New York Style Veggie Pizza"});
}
