#pragma once

#include "modern/ingredients/Cheese.h"
#include "modern/ingredients/Clams.h"
#include "modern/ingredients/Crust.h"
#include "modern/ingredients/Pepperoni.h"
#include "modern/ingredients/Sauce.h"
#include "modern/ingredients/Veggie.h"

#include <memory>

namespace modern {

// The abstract factory: the family of ingredients a pizza can ask for. Each region's factory
// answers every request with its own ingredient, so a pizza never needs to know its region.
// Every operation hands out new objects, never null, that the caller owns.
class PizzaIngredientFactory {
public:
    PizzaIngredientFactory() = default;
    PizzaIngredientFactory(const PizzaIngredientFactory&) = delete;
    PizzaIngredientFactory& operator=(const PizzaIngredientFactory&) = delete;
    PizzaIngredientFactory(PizzaIngredientFactory&&) = delete;
    PizzaIngredientFactory& operator=(PizzaIngredientFactory&&) = delete;
    virtual ~PizzaIngredientFactory() = default;

    virtual std::unique_ptr<Crust> makeCrust() const = 0;
    virtual std::unique_ptr<Sauce> makeSauce() const = 0;
    virtual Veggies makeVeggies() const = 0;
    virtual std::unique_ptr<Cheese> makeCheese() const = 0;
    virtual std::unique_ptr<Pepperoni> makePepperoni() const = 0;
    virtual std::unique_ptr<Clams> makeClams() const = 0;
};

} // namespace modern
