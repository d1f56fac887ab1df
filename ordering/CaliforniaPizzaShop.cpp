#include "ordering/CaliforniaPizzaShop.h"

#include "ingredients/CaliforniaPizzaIngredientFactory.h"

#include <string>

Pizza* CaliforniaPizzaShop::makePizza(std::string kind) const {
    return makeNamedPizza(kind, new CaliforniaPizzaIngredientFactory(),
                          {"California Style Cheese Pizza", "California Style Clam Pizza",
                           "California Style Pepperoni Pizza", "California Style Veggie Pizza"});
}
