#include "ordering/CaliforniaPizzaShop.h"
#include "ordering/ChicagoPizzaShop.h"
#include "ordering/NYPizzaShop.h"
#include "ordering/PizzaShop.h"
#include "pizzas/Pizza.h"

#include <iostream>
#include <string>

namespace {

// One customer's visit: the same four orders at whichever shop they walked into.
void orderEveryKind(const PizzaShop* shop) {
    for (const char* kind : {"cheese", "clam", "pepperoni", "veggie"}) {
        std::cout << "   I'd like a " << kind << " pizza\n";
        const Pizza* pizza = shop->orderPizza(kind);
        const std::string* description = pizza->describe();
        std::cout << "   Here is your " << *description << std::endl;
        std::cout << "\n";
    }
    std::cout << "\n";
}

} // namespace

// The pizza party: three customers, one shop each, and one pizza class that comes out
// differently in every region.
int main() {
    std::cout << "Quorin walks into a New York Pizza Shop to order some pizzas...\n\n";
    orderEveryKind(new NYPizzaShop());

    std::cout << "Selvane walks into a Chicago Pizza Shop to order some pizzas...\n\n";
    orderEveryKind(new ChicagoPizzaShop());

    std::cout << "Davrik walks into a California Pizza Shop to order some pizzas...\n\n";
    orderEveryKind(new CaliforniaPizzaShop());

    std::cout << "\n\nIts pizza party time....... \n\n\n";
    std::cout << "\n\nPress enter to end this demonstation...";
    std::cin.get();
    return 0;
}
