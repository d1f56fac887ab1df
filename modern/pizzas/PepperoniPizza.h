#pragma once

#include "modern/ingredients/PizzaIngredientFactory.h"
#include "modern/pizzas/Pizza.h"

#include <memory>
#include <optional>
#include <string>

namespace modern {

// A concrete product: crust, sauce, cheese and pepperoni, from the factory it is given.
class PepperoniPizza final : public Pizza {
public:
    explicit PepperoniPizza(std::unique_ptr<PizzaIngredientFactory> factory);

    void setName(std::string newName) override;
    std::optional<std::string> describe() const override;
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;

private:
    // The pizza owns its factory: makePizza made it for this pizza alone, and nobody else uses it.
    std::unique_ptr<PizzaIngredientFactory> ingredientFactory;
};

} // namespace modern
