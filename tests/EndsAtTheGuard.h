#pragma once

#include "tests/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>

// A guard for a test that times one: a whole number of seconds, at least one, that once scaled is
// at least four times what a run of a program that ends at once takes on this machine, now. So the
// start, the kill and the reap around the wait stay well inside the slack that endsAtTheGuard
// leaves, however loaded the machine is.
inline std::chrono::milliseconds timedGuard() {
    const auto start = std::chrono::steady_clock::now();
    runProgram({MISBEHAVING_PROGRAM_PATH, {"complain"}, LeakCheck::On}, "");
    const auto quickRun = std::chrono::steady_clock::now() - start;
    constexpr int margin = 4;
    std::chrono::milliseconds guard = std::chrono::seconds(1);
    while (scaledGuard(guard) < margin * quickRun) {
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
