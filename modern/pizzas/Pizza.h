#pragma once

#include "modern/ingredients/Cheese.h"
#include "modern/ingredients/Crust.h"
#include "modern/ingredients/Ingredient.h"
#include "modern/ingredients/Sauce.h"

#include <string>
#include <vector>

namespace modern {

// The product, an abstract class: the steps every pizza does the same way are written here once,
// and each kind supplies its own prepare and describe. A kind owns what prepare fetched from its
// ingredient factory as one value, held only once it is prepared, so a pizza has all of its
// ingredients or none: before prepare, describe says only the name and " with ", and ingredients()
// is empty.
class Pizza {
public:
    Pizza() = default;
    Pizza(const Pizza&) = delete;
    Pizza& operator=(const Pizza&) = delete;
    Pizza(Pizza&&) = delete;
    Pizza& operator=(Pizza&&) = delete;
    virtual ~Pizza() = default;

    void setName(std::string newName);
    // Fetches the kind's ingredients from its factory, releasing any it fetched before.
    virtual void prepare() = 0;
    void bake() const;
    void cut() const;
    void box() const;

    virtual std::string describe() const = 0;
    // What the pizza is made of, in the order prepare fetched it; the pizza keeps owning it all.
    virtual std::vector<const Ingredient*> ingredients() const = 0;

protected:
    // The start of every description, and all of it for a pizza not yet prepared: the name and
    // " with ".
    std::string describeName() const;
    // What every prepared kind's description starts with: the name, " with ", the crust, the sauce
    // after sauceSeparator and the cheese.
    std::string describeCrustSauceAndCheese(const Crust& crust, const char* sauceSeparator,
                                            const Sauce& sauce, const Cheese& cheese) const;

    // Ends a description's line after the word "and"; the next line starts with a tab.
    static constexpr const char* andThenNewLine = " and\n\t";

private:
    std::string name;
};

} // namespace modern
