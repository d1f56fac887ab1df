#pragma once

#include <string>

// The product. A plain Pizza does nothing; each kind fills its own ingredient fields from the
// ingredient factory it was given, so one kind of pizza tastes of whichever region made it.
class Pizza {
public:
    virtual void setName(std::string newName);
    // A new string that the caller keeps; a plain Pizza has no description and gives null.
    virtual std::string* describe() const;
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
    std::string* crust = nullptr;
    std::string* sauce = nullptr;
    // The first of exactly three.
    std::string* veggies = nullptr;
    std::string* cheese = nullptr;
    std::string* pepperoni = nullptr;
    std::string* clams = nullptr;
};
