#pragma once

#include "tests/ChildProcess.h"

#include <ostream>
#include <string>
#include <vector>

// The two programs that tell the pizza party: the end-to-end tests run every case for each.
struct PizzaPartyProgram {
    const char* name;
    const char* path;
    // How the program names itself in its error messages.
    const char* messageName;
    // The classic program releases nothing, by design, so a leak checker would report every object
    // it made; the modern one releases everything, and any leak fails its run.
    LeakCheck leakCheck;

    Command command() const { return {path, {}, leakCheck}; }
};

inline std::vector<PizzaPartyProgram> pizzaPartyPrograms() {
    return {{"classic", PIZZA_PARTY_PATH, "pizza_party", LeakCheck::Off},
            {"modern", PIZZA_PARTY_MODERN_PATH, "pizza_party_modern", LeakCheck::On}};
}

inline void PrintTo(const PizzaPartyProgram& program, std::ostream* out) {
    *out << program.name;
}
