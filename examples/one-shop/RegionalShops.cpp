#include "examples/one-shop/RegionalShops.h"

#include "examples/one-shop/ComposedPizzaShop.h"
#include "ingredients/CaliforniaPizzaIngredientFactory.h"
#include "ingredients/ChicagoPizzaIngredientFactory.h"
#include "ingredients/NYPizzaIngredientFactory.h"
#include "pizzas/CheesePizza.h"
#include "pizzas/ClamPizza.h"
#include "pizzas/PepperoniPizza.h"
#include "pizzas/VeggiePizza.h"

ComposedPizzaShop newYorkPizzaShop() {
    return {&makeFactoryOf<NYPizzaIngredientFactory>,
            {{"cheese", &makePizzaOf<CheesePizza>, "New York Style Cheese Pizza"},
             {"clam", &makePizzaOf<ClamPizza>, "New York Style Clam Pizza"},
             {"pepperoni", &makePizzaOf<PepperoniPizza>, "New York Style Pepperoni Pizza"},
             {"veggie", &makePizzaOf<VeggiePizza>, "New York Style Veggie Pizza"}}};
}

ComposedPizzaShop chicagoPizzaShop() {
    return {&makeFactoryOf<ChicagoPizzaIngredientFactory>,
            {{"cheese", &makePizzaOf<CheesePizza>, "Chicago Style Cheese Pizza"},
             {"clam", &makePizzaOf<ClamPizza>, "Chicago Style Clam Pizza"},
             {"pepperoni", &makePizzaOf<PepperoniPizza>, "Chicago Style Pepperoni Pizza"},
             {"veggie", &makePizzaOf<VeggiePizza>, "Chicago Style Veggie Pizza"}}};
}

ComposedPizzaShop californiaPizzaShop() {
    return {&makeFactoryOf<CaliforniaPizzaIngredientFactory>,
            {{"cheese", &makePizzaOf<CheesePizza>, "California Style Cheese Pizza"},
             {"clam", &makePizzaOf<ClamPizza>, "California Style Clam Pizza"},
             {"pepperoni", &makePizzaOf<PepperoniPizza>, "California Style Pepperoni Pizza"},
             {"veggie", &makePizzaOf<VeggiePizza>, "California Style Veggie Pizza"}}};
}
