#include "modern/ordering/CaliforniaPizzaShop.h"
#include "modern/ordering/ChicagoPizzaShop.h"
#include "modern/ordering/NYPizzaShop.h"
#include "modern/ordering/PizzaShop.h"
#include "modern/pizzas/Pizza.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

using modern::CaliforniaPizzaShop;
using modern::ChicagoPizzaShop;
using modern::NYPizzaShop;
using modern::Pizza;
using modern::PizzaShop;

namespace {

// One customer's visit: the same four orders at whichever shop they walked into. A kind off the
// shop's menu gives no pizza, and the customer is told so, in a line that flushes nothing, as
// only a served pizza's lines do. Each order owns its pizza, released when the order ends; the
// shop is the caller's, a scoped object.
void orderEveryKind(const PizzaShop& shop) {
    for (const char* kind : {"cheese", "clam", "pepperoni", "veggie"}) {
        std::cout << "   I'd like a " << kind << " pizza\n";
        const std::unique_ptr<const Pizza> pizza = shop.orderPizza(kind);
        if (pizza == nullptr) {
            std::cout << "   The shop made no " << kind << " pizza\n";
        } else {
            std::cout << "   Here is your " << pizza->describe() << std::endl;
        }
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
    orderEveryKind(NYPizzaShop{});

    std::cout << "Selvane walks into a Chicago Pizza Shop to order some pizzas...\n\n";
    orderEveryKind(ChicagoPizzaShop{});

    std::cout << "Davrik walks into a California Pizza Shop to order some pizzas...\n\n";
    orderEveryKind(CaliforniaPizzaShop{});

    std::cout << "\n\nIts pizza party time....... \n\n\n";
    std::cout << "\n\nPress enter to end this demonstation..." << std::flush;
    // Nothing is written after this point. errno tells why a write failed, as the C library's write
    // under std::cout set it (POSIX's write, the Windows CRT's _write; the C++ streams themselves
    // promise nothing of errno), for nothing after a failed write sets it again: the failed stream
    // writes nothing more, and making pizzas sets no errno where it succeeds. Held on POSIX by
    // tests/PizzaPartyPosixTest.cpp, where a closed output fails at the first write and the whole
    // party runs before errno is read. Where errno is 0, the report names no cause.
    const bool outputFailed = !std::cout;
    const int writeErrorCause = errno;

    std::cin.get();
    return outputFailed ? reportWriteError(writeErrorCause) : 0;
}
