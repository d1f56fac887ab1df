#pragma once

#include "modern/ingredients/Cheese.h"
#include "modern/ingredients/Clams.h"
#include "modern/ingredients/Crust.h"
#include "modern/ingredients/Pepperoni.h"
#include "modern/ingredients/Sauce.h"
#include "modern/ingredients/Veggie.h"

#include <memory>
#include <optional>
#include <string>

namespace modern {

// The product. A plain Pizza does nothing; each kind fills its own ingredient fields from the
// ingredient factory it was given, so one kind of pizza tastes of whichever region made it.
class Pizza {
public:
    Pizza() = default;
    Pizza(const Pizza&) = delete;
    Pizza& operator=(const Pizza&) = delete;
    Pizza(Pizza&&) = delete;
    Pizza& operator=(Pizza&&) = delete;
    virtual ~Pizza() = default;

    virtual void setName(std::string newName);
    // The description; a plain Pizza has none.
    virtual std::optional<std::string> describe() const;
    virtual void prepare();
    virtual void bake();
    virtual void cut();
    virtual void box();

protected:
    // What every kind does in setName, bake, cut and box.
    void storeName(std::string newName);
    static void printBakeStep();
    static void printCutStep();
    static void printBoxStep();

    // The start that every kind's description shares: the name, " with ", then the crust, the
    // sauce after sauceSeparator and the cheese, each only where it has been set.
    std::string describeCrustSauceAndCheese(const char* sauceSeparator) const;

    // Ends a description's line after the word "and"; the next line starts with a tab.
    static constexpr const char* andThenNewLine = " and\n\t";

    std::string name;
    // The pizza owns the ingredients that prepare fetched: the factory made them for this pizza
    // alone, so they go with it, and a second prepare releases the ones it replaces.
    std::unique_ptr<Crust> crust;
    std::unique_ptr<Sauce> sauce;
    std::optional<Veggies> veggies;
    std::unique_ptr<Cheese> cheese;
    std::unique_ptr<Pepperoni> pepperoni;
    std::unique_ptr<Clams> clams;
};

} // namespace modern
