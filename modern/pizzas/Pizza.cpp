#include "modern/pizzas/Pizza.h"

#include <iostream>
#include <string>
#include <utility>

namespace modern {

void Pizza::setName(std::string newName) {
    name = std::move(newName);
}

void Pizza::bake() const {
    std::cout << "\tBake at 400 for 25 minutes." << std::endl;
}

void Pizza::cut() const {
    std::cout << "\tCuting the pizza into diagonal slices." << std::endl;
}

void Pizza::box() const {
    std::cout << "\tPlacing pizza in official pizza store box." << std::endl;
}

std::string Pizza::describeName() const {
    return name + " with ";
}

std::string Pizza::describeCrustSauceAndCheese(const Crust& crust, const char* sauceSeparator,
                                               const Sauce& sauce, const Cheese& cheese) const {
    return describeName() + crust.text() + sauceSeparator + sauce.text() + " topped with " +
           cheese.text();
}

} // namespace modern
