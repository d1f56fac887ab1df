#include "modern/ordering/CaliforniaPizzaShop.h"
#include "modern/ordering/ChicagoPizzaShop.h"
#include "modern/ordering/NYPizzaShop.h"
#include "modern/ordering/PizzaShop.h"
#include "modern/pizzas/Pizza.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

using modern::CaliforniaPizzaShop;
using modern::ChicagoPizzaShop;
using modern::NYPizzaShop;
using modern::Pizza;
using modern::PizzaShop;

namespace {

// One customer's visit: the same four orders at whichever shop they walked into. The visit owns
// its shop, and each order its pizza and description: each is released when its part of the
// story ends, so nothing is left when main returns.
void orderEveryKind(std::unique_ptr<const PizzaShop> shop) {
    for (const char* kind : {"cheese", "clam", "pepperoni", "veggie"}) {
        std::cout << "   I'd like a " << kind << " pizza\n";
        const std::unique_ptr<const Pizza> pizza = shop->orderPizza(kind);
        const std::optional<std::string> description = pizza->describe();
        std::cout << "   Here is your " << *description << std::endl;
        std::cout << "\n";
    }
    std::cout << "\n";
}

// Like any command-line tool, the program must not report success when its output was lost.
int reportWriteError(int cause) {
    std::cerr << "pizza_party_modern: write error";
    if (cause != 0) {
        std::cerr << ": " << std::strerror(cause);
    }
    std::cerr << '\n';
    return 1;
}

} // namespace

// The pizza party: three customers, one shop each, and one pizza class that comes out
// differently in every region.
int main() {
    std::cout << "Quorin walks into a New York Pizza Shop to order some pizzas...\n\n";
    orderEveryKind(std::make_unique<NYPizzaShop>());

    std::cout << "Selvane walks into a Chicago Pizza Shop to order some pizzas...\n\n";
    orderEveryKind(std::make_unique<ChicagoPizzaShop>());

    std::cout << "Davrik walks into a California Pizza Shop to order some pizzas...\n\n";
    orderEveryKind(std::make_unique<CaliforniaPizzaShop>());

    std::cout << "\n\nIts pizza party time....... \n\n\n";
    std::cout << "\n\nPress enter to end this demonstation..." << std::flush;
    // Nothing is written after this point, and errno still tells why a write failed.
    const bool outputFailed = !std::cout;
    const int writeErrorCause = errno;

    std::cin.get();
    return outputFailed ? reportWriteError(writeErrorCause) : 0;
}
