#pragma once

#include <string>

namespace modern {

// The one base of every abstract product: an ingredient, known to its readers only by its text.
// It is always handed on by its owner and never copied, so no copy can lose its concrete type.
class Ingredient {
public:
    Ingredient() = default;
    Ingredient(const Ingredient&) = delete;
    Ingredient& operator=(const Ingredient&) = delete;
    Ingredient(Ingredient&&) = delete;
    Ingredient& operator=(Ingredient&&) = delete;
    virtual ~Ingredient() = default;

    // The display text, as a pizza's description shows it.
    virtual std::string text() const = 0;
};

} // namespace modern
