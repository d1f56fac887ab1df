// The same pizza party without the two patterns: no shops, no factories, no pizza classes. One
// function knows every region and every kind, so a new region or a new kind of ingredient is an
// edit to it, and nothing keeps one region's ingredients apart from another's.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// Every order passes through here: the region picks the ingredients, and the kind picks which of
// them go on the pizza and how it is described.
// readme: orderPizza
std::string orderPizza(const std::string& region, const std::string& kind) {
    // readme: end
    std::string crust;
    std::string sauce;
    std::string cheese;
    std::string pepperoni;
    std::string clams;
    std::string veggies;
    // readme: orderPizza
    if (region == "New York") {
        crust = "Thin Crust";
        // readme: end: the rest of its ingredients, then the other regions'
        sauce = "Marinara Sauce";
        cheese = "Reggiano Cheese";
        pepperoni = "Thin Sliced Pepperoni";
        clams = "Fresh Clams";
        veggies = "Mushrooms, Onions, and Red Peppers.";
    } else if (region == "Chicago") {
        crust = "Thick Crust";
        sauce = "Plum Tomato Sauce";
        cheese = "Mozzarella Cheese";
        pepperoni = "Thick Sliced Pepperoni";
        clams = "Frozen Clams";
        veggies = "Eggplant, Spinach, and Black Olives.";
    } else if (region == "California") {
        crust = "Very Thin Crust";
        sauce = "Bruschetta Sauce";
        cheese = "Goat Cheese";
        pepperoni = "Chopped Pepperoni";
        clams = "Calamari";
        veggies = "Mushrooms, Spinach, and Black Olives.";
        // readme: orderPizza
    }
    // readme: end: the step lines

    std::cout << "\tPreparing the " << kind << " pizza.\n";
    std::cout << "\tBake at 400 for 25 minutes." << std::endl;
    std::cout << "\tCuting the pizza into diagonal slices." << std::endl;
    std::cout << "\tPlacing pizza in official pizza store box." << std::endl;

    // readme: orderPizza
    const std::string style = region + " Style ";
    if (kind == "cheese") {
        return style + "Cheese Pizza with " + crust + " and\n\t" + sauce + " topped with " + cheese;
    }
    // readme: end: and every other kind
    if (kind == "clam") {
        return style + "Clam Pizza with " + crust + " and\n\t" + sauce + " topped with " + cheese +
               " and " + clams;
    }
    if (kind == "pepperoni") {
        return style + "Pepperoni Pizza with " + crust + " and\n\t" + sauce + " topped with " +
               cheese + " and\n\t" + pepperoni;
    }
    if (kind == "veggie") {
        return style + "Veggie Pizza with " + crust + "\n\tand " + sauce + " topped with " +
               cheese + " and\n\t" + veggies;
    }
    return {};
}

// One customer's visit: the same four orders in whichever region they walked into.
void orderEveryKind(const std::string& region) {
    for (const char* kind : {"cheese", "clam", "pepperoni", "veggie"}) {
        std::cout << "   I'd like a " << kind << " pizza\n";
        const std::string description = orderPizza(region, kind);
        std::cout << "   Here is your " << description << std::endl;
        std::cout << "\n";
    }
    std::cout << "\n";
}

// Like any command-line tool, the program must not report success when its output was lost.
int reportWriteError(int cause) {
    std::cerr << "pizza_party_without_patterns: write error";
    if (cause != 0) {
        std::cerr << ": " << std::strerror(cause);
    }
    std::cerr << '\n';
    return 1;
}

} // namespace

int main() {
    std::cout << "Quorin walks into a New York Pizza Shop to order some pizzas...\n\n";
    orderEveryKind("New York");

    std::cout << "Selvane walks into a Chicago Pizza Shop to order some pizzas...\n\n";
    orderEveryKind("Chicago");

    std::cout << "Davrik walks into a California Pizza Shop to order some pizzas...\n\n";
    orderEveryKind("California");

    std::cout << "\n\nIts pizza party time....... \n\n\n";
    std::cout << "\n\nPress enter to end this demonstation..." << std::flush;
    // Nothing is written after this point, and errno tells why a write failed, on what
    // ordering/main.cpp says it relies.
    const bool outputFailed = !std::cout;
    const int writeErrorCause = errno;

    std::cin.get();
    return outputFailed ? reportWriteError(writeErrorCause) : 0;
}
