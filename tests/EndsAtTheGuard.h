#pragma once

#include "tests/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

// A guard for a test that times one, or why none fits on this machine now.
struct TimedGuard {
    // Before scaling; see scaledGuard.
    std::chrono::milliseconds guard{};
    // Empty when there is a guard.
    std::string whyNone;
};

// The guard for a test that times one, given the longest of a few runs of a program that ends at
// once: a whole number of seconds, at least one, that once scaled is at least ten times that run.
// So the start, the kill and the reap around the wait stay well inside the slack that
// endsAtTheGuard leaves, however loaded the machine is. Scaled and stretched (a test that stretches
// the multiplier in force by that factor) it is at most a third of hangGuard, so that the runs, and
// a wait of up to twice the guard, fit within hangGuard, which ctest's TIMEOUT exceeds (both scaled
// alike): on a machine too slow for that, there is none, and whyNone says so.
inline TimedGuard guardForQuickRuns(std::chrono::steady_clock::duration longestQuickRun,
                                    int stretch) {
    constexpr int margin = 10;
    const std::chrono::milliseconds largest = hangGuard / 3 / stretch;
    if (margin * longestQuickRun > scaledGuard(largest)) {
        return {
            {},
            "a run of a program that ends at once took " +
                asSeconds(std::chrono::duration_cast<std::chrono::milliseconds>(longestQuickRun)) +
                ", and ten times that is more than the longest guard this test can time, " +
                asSeconds(scaledGuard(largest)) + ", within the runner's hang guard; " +
                slowMachineRemedy()};
    }
    std::chrono::milliseconds guard = std::chrono::seconds(1);
    while (scaledGuard(guard) < margin * longestQuickRun) {
        guard += std::chrono::seconds(1);
    }
    return {guard, ""};
}

// guardForQuickRuns for this machine, now: the runs are a few of a program that ends at once,
// stopped as soon as one is too long for any guard.
inline TimedGuard timedGuard(int stretch = 1) {
    constexpr int quickRuns = 3;
    std::chrono::steady_clock::duration longestQuickRun{};
    TimedGuard timed = guardForQuickRuns(longestQuickRun, stretch);
    for (int run = 0; run < quickRuns && timed.whyNone.empty(); ++run) {
        const auto start = std::chrono::steady_clock::now();
        runProgram({MISBEHAVING_PROGRAM_PATH, {"complain"}, LeakCheck::On}, "");
        longestQuickRun = std::max(longestQuickRun, std::chrono::steady_clock::now() - start);
        timed = guardForQuickRuns(longestQuickRun, stretch);
    }
    return timed;
}

// Whether the test has its guard. Without one the test is skipped, saying why; in CI (the
// variable CI set, as CI services set it), where a skip would pass unseen, it fails.
inline bool hasGuard(const TimedGuard& timed) {
    if (timed.whyNone.empty()) {
        return true;
    }
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread.
    const char* continuousIntegration = std::getenv("CI");
    if (continuousIntegration != nullptr && *continuousIntegration != '\0') {
        ADD_FAILURE() << timed.whyNone << " (in CI, a guard test that cannot time its guard fails)";
    } else {
        [&] { GTEST_SKIP() << timed.whyNone; }();
    }
    return false;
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
