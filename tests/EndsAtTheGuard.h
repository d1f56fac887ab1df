#pragma once

#include "tests/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

// A guard for a test that times one: a whole number of seconds, at least one, that once scaled is
// at least ten times the longest of a few runs of a program that ends at once, on this machine,
// now. So the start, the kill and the reap around the wait stay well inside the slack that
// endsAtTheGuard leaves, however loaded the machine is.
inline std::chrono::milliseconds timedGuard() {
    std::chrono::steady_clock::duration longestQuickRun{};
    constexpr int quickRuns = 3;
    for (int run = 0; run < quickRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        runProgram({MISBEHAVING_PROGRAM_PATH, {"complain"}, LeakCheck::On}, "");
        longestQuickRun = std::max(longestQuickRun, std::chrono::steady_clock::now() - start);
    }
    constexpr int margin = 10;
    std::chrono::milliseconds guard = std::chrono::seconds(1);
    while (scaledGuard(guard) < margin * longestQuickRun) {
        guard += std::chrono::seconds(1);
    }
    return guard;
}

// Success when a wait stopped by a guard took at least its bound and less than twice it: a ratio
// that still tells a guard that fires early, one that is used twice over, and one that was
// replaced by a longer one.
inline testing::AssertionResult endsAtTheGuard(std::chrono::duration<double> waited,
                                               std::chrono::milliseconds guard) {
    if (waited >= guard && waited < 2 * guard) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the wait with a guard of " << asSeconds(guard) << " took " << waited.count()
           << " s: a guard ends the wait at its bound, "
           << (waited < guard ? "not before it" : "not at twice it or later");
}
