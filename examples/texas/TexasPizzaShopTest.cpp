#include "examples/texas/TexasPizzaShop.h"
#include "pizzas/Pizza.h"
#include "tests/StandardOutputCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TexasOrder {
    const char* kind;
    const char* description;
};

TEST(TexasPizzaShopTest, OrdersEveryKindWithTexasIngredients) {
    const TexasPizzaShop shop;
    for (const TexasOrder& order :
         {TexasOrder{"cheese", "Texas Style Cheese Pizza with Cornmeal Crust and\n"
                               "\tPlum Tomato Sauce topped with Pepper Jack Cheese"},
          TexasOrder{"clam", "Texas Style Clam Pizza with Cornmeal Crust and\n"
                             "\tPlum Tomato Sauce topped with Pepper Jack Cheese and Frozen Clams"},
          TexasOrder{"pepperoni", "Texas Style Pepperoni Pizza with Cornmeal Crust and\n"
                                  "\tPlum Tomato Sauce topped with Pepper Jack Cheese and\n"
                                  "\tThick Sliced Pepperoni"},
          TexasOrder{"veggie", "Texas Style Veggie Pizza with Cornmeal Crust\n"
                               "\tand Plum Tomato Sauce topped with Pepper Jack Cheese and\n"
                               "\tJalapenos, Onions, and Black Olives."}}) {
        SCOPED_TRACE(order.kind);
        const StandardOutputCapture steps;
        const Pizza* pizza = shop.orderPizza(order.kind);
        ASSERT_NE(pizza, nullptr);
        EXPECT_EQ(*pizza->describe(), order.description);
    }
}

} // namespace
