#pragma once

#include "tests/ChildProcess.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A program that tells the pizza party: the end-to-end tests run every case for each.
struct PizzaPartyProgram {
    // The program's own name, which it also gives itself in its error messages.
    const char* name;
    const char* path;
    // The classic program releases nothing, by design, so a leak checker would report every object
    // it made; a program that releases everything fails its run on any leak.
    LeakCheck leakCheck;

    Command command() const { return {path, {}, leakCheck}; }
};

// One row for each program that tests/CMakeLists.txt lists.
inline std::vector<PizzaPartyProgram> pizzaPartyPrograms() {
    return {PIZZA_PARTY_PROGRAMS};
}

inline void PrintTo(const PizzaPartyProgram& program, std::ostream* out) {
    *out << program.name;
}

// A test's name for its row: the program's name.
inline std::string programName(const testing::TestParamInfo<PizzaPartyProgram>& instance) {
    return instance.param.name;
}
