#pragma once

#include "modern/ingredients/Cheese.h"
#include "modern/ingredients/Crust.h"
#include "modern/ingredients/Ingredient.h"
#include "modern/ingredients/PizzaIngredientFactory.h"
#include "modern/ingredients/Sauce.h"
#include "modern/ingredients/Veggie.h"
#include "modern/pizzas/Pizza.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace modern {

// A concrete product: crust, sauce, cheese and three veggies, from the factory it is given.
class VeggiePizza final : public Pizza {
public:
    explicit VeggiePizza(std::unique_ptr<PizzaIngredientFactory> factory);

    void prepare() override;
    std::string describe() const override;
    std::vector<const Ingredient*> ingredients() const override;

private:
    struct Ingredients {
        std::unique_ptr<Crust> crust;
        std::unique_ptr<Sauce> sauce;
        std::unique_ptr<Cheese> cheese;
        Veggies veggies;
    };

    // The pizza owns its factory: makePizza made it for this pizza alone, and nobody else uses it.
    std::unique_ptr<PizzaIngredientFactory> ingredientFactory;
    std::optional<Ingredients> prepared;
};

} // namespace modern
