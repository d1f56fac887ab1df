#include "ordering/CaliforniaPizzaShop.h"
#include "ordering/ChicagoPizzaShop.h"
#include "ordering/NYPizzaShop.h"
#include "ordering/PizzaShop.h"
#include "pizzas/Pizza.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// One customer's visit: the same four orders at whichever shop they walked into. A kind off the
// shop's menu gives no pizza, and the customer is told so, in a line that flushes nothing, as
// only a served pizza's lines do.
void orderEveryKind(const PizzaShop* shop) {
    for (const char* kind : {"cheese", "clam", "pepperoni", "veggie"}) {
        std::cout << "   I'd like a " << kind << " pizza\n";
        const Pizza* pizza = shop->orderPizza(kind);
        if (pizza == nullptr) {
            std::cout << "   The shop made no " << kind << " pizza\n";
        } else {
            const std::string* description = pizza->describe();
            std::cout << "   Here is your " << *description << std::endl;
        }
        std::cout << "\n";
    }
    std::cout << "\n";
}

// Like any command-line tool, the program must not report success when its output was lost.
int reportWriteError(int cause) {
    std::cerr << "pizza_party: write error";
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
    orderEveryKind(new NYPizzaShop());

    std::cout << "Selvane walks into a Chicago Pizza Shop to order some pizzas...\n\n";
    orderEveryKind(new ChicagoPizzaShop());

    std::cout << "Davrik walks into a California Pizza Shop to order some pizzas...\n\n";
    orderEveryKind(new CaliforniaPizzaShop());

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
