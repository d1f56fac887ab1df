#include "modern/pizzas/Pizza.h"

#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace modern {

// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, as every kind's override takes it.
void Pizza::setName(std::string /*newName*/) {}

std::optional<std::string> Pizza::describe() const {
    return std::nullopt;
}

void Pizza::prepare() {}

void Pizza::bake() {}

void Pizza::cut() {}

void Pizza::box() {}

void Pizza::storeName(std::string newName) {
    name = std::move(newName);
}

void Pizza::printBakeStep() {
    std::cout << "\tBake at 400 for 25 minutes." << std::endl;
}

void Pizza::printCutStep() {
    std::cout << "\tCuting the pizza into diagonal slices." << std::endl;
}

void Pizza::printBoxStep() {
    std::cout << "\tPlacing pizza in official pizza store box." << std::endl;
}

std::string Pizza::describeCrustSauceAndCheese(const char* sauceSeparator) const {
    std::string description = name + " with ";
    if (crust != nullptr) {
        description += crust->text();
    }
    if (sauce != nullptr) {
        description += sauceSeparator + sauce->text();
    }
    if (cheese != nullptr) {
        description += " topped with " + cheese->text();
    }
    return description;
}

} // namespace modern
