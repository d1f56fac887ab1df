#pragma once

#include "tests/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

// A guard for a test that times one, or why none fits on this machine now.
struct TimedGuard {
    // Before scaling; see scaledGuard.
    std::chrono::milliseconds guard{};
    // Empty when there is a guard.
    std::string whyNone;
};

// A whole number of seconds, at least one, that once scaled is at least ten times the longest of a
// few runs of a program that ends at once, on this machine, now. So the start, the kill and the
// reap around the wait stay well inside the slack that endsAtTheGuard leaves, however loaded the
// machine is. It is at most a third of hangGuard, so that the runs, and a wait of up to twice the
// guard, fit within hangGuard, which ctest's TIMEOUT exceeds (both scaled alike): on a machine too
// slow for that, there is none, and the test is skipped, saying why.
inline TimedGuard timedGuard() {
    constexpr int margin = 10;
    const std::chrono::milliseconds largest = hangGuard / 3;
    std::chrono::steady_clock::duration longestQuickRun{};
    constexpr int quickRuns = 3;
    for (int run = 0; run < quickRuns && margin * longestQuickRun <= scaledGuard(largest); ++run) {
        const auto start = std::chrono::steady_clock::now();
        runProgram({MISBEHAVING_PROGRAM_PATH, {"complain"}, LeakCheck::On}, "");
        longestQuickRun = std::max(longestQuickRun, std::chrono::steady_clock::now() - start);
    }
    if (margin * longestQuickRun > scaledGuard(largest)) {
        return {
            {},
            "a run of a program that ends at once took " +
                asSeconds(std::chrono::duration_cast<std::chrono::milliseconds>(longestQuickRun)) +
                ", and ten times that is more than the longest guard a timed test has, " +
                asSeconds(scaledGuard(largest)) +
                ", which keeps it within ctest's TIMEOUT: on a machine this slow, set " +
                timeoutMultiplierVariable + " higher (see HACKING.md)"};
    }
    std::chrono::milliseconds guard = std::chrono::seconds(1);
    while (scaledGuard(guard) < margin * longestQuickRun) {
        guard += std::chrono::seconds(1);
    }
    return {guard, ""};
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
