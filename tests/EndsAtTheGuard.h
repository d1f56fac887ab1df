#pragma once

#include "tests/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>

// Success when a wait stopped by a guard took at least its bound and less than twice it: a ratio,
// which holds on a loaded machine, that still tells a guard that fires early, one that is used
// twice over, and one that was replaced by a longer one.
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
