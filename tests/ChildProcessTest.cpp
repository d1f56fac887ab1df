// What the process runner promises on every platform, checked against a program that misbehaves
// on request.

#include "tests/ChildProcess.h"
#include "tests/EndsAtTheGuard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Most cases start a helper program with runProgram and compare the exit code and both captured
// streams, or the message of the exception thrown, with an expected value. A table drives the runs
// that end by themselves, while a hang and a failed start, which surface as std::runtime_error,
// have tests of their own. The remaining tests start no program: they call the functions that read
// the timeout multiplier, format a duration and build a child's environment, and compare what
// these return or throw with literals.
struct Misbehaviour {
    const char* name;
    const char* argument;
    const char* input;
    // Closed is not the same as empty: with the same argument and input "", read-input reports
    // "end of input" when this is false and "a failed read" when it is true.
    bool inputClosed;
    // What the run gives.
    int exitCode;
    const char* standardOutput;
    const char* standardError;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Misbehaviour. Without it, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Misbehaviour& misbehaviour, std::ostream* out) {
    *out << misbehaviour.name;
}

class ChildProcessTest : public testing::TestWithParam<Misbehaviour> {};

TEST_P(ChildProcessTest, RunnerReportsWhatTheProgramDid) {
    const Misbehaviour& misbehaviour = GetParam();
    RunSetup setup;
    setup.inputClosed = misbehaviour.inputClosed;
    const ProgramRun run =
        runProgram({MISBEHAVING_PROGRAM_PATH, {misbehaviour.argument}, LeakCheck::On},
                   misbehaviour.input, setup);
    EXPECT_EQ(howItEnded(run), exitedWith(misbehaviour.exitCode));
    EXPECT_EQ(run.standardOutput, asStandardOutputCarries(misbehaviour.standardOutput));
    EXPECT_EQ(run.standardError, asStandardOutputCarries(misbehaviour.standardError));
}

// "part of a li" has no line end, so EndsEarly also shows that an unfinished last line is kept as
// written. "two\nlines\n" is 4 + 6 = 10 bytes, the count the program reports. The lambda turns
// each name into part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Misbehaviours, ChildProcessTest,
    testing::Values(Misbehaviour{"EndsEarly", "end-early", "", false, 3, "part of a li", ""},
                    Misbehaviour{"WritesToStandardError", "complain", "", false, 0, "",
                                 "a complaint\n"},
                    Misbehaviour{"ReadsItsWholeInput", "read-input", "two\nlines\n", false, 0,
                                 "read 10 bytes, then end of input\n", ""},
                    Misbehaviour{"FindsItsInputClosed", "read-input", "", true, 0,
                                 "read 0 bytes, then a failed read\n", ""}),
    [](const testing::TestParamInfo<Misbehaviour>& instance) { return instance.param.name; });

// The exit status that an access violation leaves a Windows program, which the runner there names
// as the exception's code; elsewhere the system keeps the status's lowest byte, an exit code like
// any other. tests/CMakeLists.txt gives the platform's words for it.
TEST(ChildProcessTest, ExitStatusOfAnAccessViolationIsNamedForThePlatform) {
    const ProgramRun run =
        runProgram({MISBEHAVING_PROGRAM_PATH, {"exit-as-access-violation"}, LeakCheck::On}, "");
    EXPECT_EQ(howItEnded(run), ACCESS_VIOLATION_ENDING);
}

// The program that hangs never ends, so any guard shows that the runner stops waiting, kills it and
// reaps it; a guard of timedGuard's length also tells a wait that ends at its guard from one that
// ends early or late.
TEST(ChildProcessGuardTest, HangIsKilledAndReapedAtTheGuard) {
    const TimedGuard timed = timedGuard();
    if (!hasGuard(timed)) {
        return;
    }
    RunSetup setup;
    setup.guard = timed.guard;
    const std::chrono::milliseconds applied = scaledGuard(setup.guard);
    const auto start = std::chrono::steady_clock::now();
    try {
        const ProgramRun run =
            runProgram({MISBEHAVING_PROGRAM_PATH, {"hang"}, LeakCheck::On}, "", setup);
        ADD_FAILURE() << "the run returned, exit code " << run.exitCode << ", instead of failing";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(endsAtTheGuard(std::chrono::steady_clock::now() - start, applied));
        EXPECT_EQ(std::string(error.what()),
                  MISBEHAVING_PROGRAM_PATH " still ran after the guard of " + asSeconds(applied) +
                      "; it was killed and reaped; " + slowMachineRemedy());
    }
}

struct GuardedWait {
    const char* name;
    // In tenths of the guard.
    int tenths;
    bool endsAtTheGuard;
};

void PrintTo(const GuardedWait& wait, std::ostream* out) {
    *out << wait.name;
}

class EndsAtTheGuardTest : public testing::TestWithParam<GuardedWait> {};

// The check the guard tests rest on, held without a clock: a wait that ends early, or one that
// lasts twice the guard or more, is refused with what it took.
TEST_P(EndsAtTheGuardTest, AcceptsFromTheGuardToJustUnderTwiceIt) {
    const GuardedWait& wait = GetParam();
    constexpr std::chrono::milliseconds guard(1000);
    const std::chrono::duration<double> waited = wait.tenths * guard / 10;
    const testing::AssertionResult result = endsAtTheGuard(waited, guard);
    EXPECT_EQ(static_cast<bool>(result), wait.endsAtTheGuard) << result.message();
}

INSTANTIATE_TEST_SUITE_P(
    Waits, EndsAtTheGuardTest,
    testing::Values(GuardedWait{"HalfTheGuard", 5, false}, GuardedWait{"JustUnderIt", 9, false},
                    GuardedWait{"TheGuard", 10, true}, GuardedWait{"JustUnderTwice", 19, true},
                    GuardedWait{"TwiceTheGuard", 20, false}, GuardedWait{"FourGuards", 40, false}),
    [](const testing::TestParamInfo<GuardedWait>& instance) { return instance.param.name; });

TEST(ChildProcessStartTest, ProgramThatCannotBeStartedFailsTheRunNamingIt) {
    if (const auto why = whyStartFailuresGoUnseen()) {
        GTEST_SKIP() << *why;
    }
    const std::string missing = MISBEHAVING_PROGRAM_PATH ".missing";
    try {
        const ProgramRun run = runProgram({missing, {}, LeakCheck::On}, "");
        ADD_FAILURE() << "the run returned, exit code " << run.exitCode << ", instead of failing";
    } catch (const std::runtime_error& error) {
        const std::string what = error.what();
        // rfind with position 0 matches only at the start of the message. What follows the prefix
        // is left open, because the failing call and the system's error text differ between
        // platforms.
        EXPECT_EQ(what.rfind("cannot start " + missing + ": ", 0), 0) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << "the report is one line: " << what;
    }
}

TEST(TimeoutMultiplierTest, StretchesEveryGuardByAWholeNumberFromOneToAThousand) {
    EXPECT_EQ(timeoutMultiplier(nullptr), 1) << "unset";
    EXPECT_EQ(timeoutMultiplier(""), 1) << "empty, as CMake reads an unset variable";
    EXPECT_EQ(timeoutMultiplier("1"), 1);
    EXPECT_EQ(timeoutMultiplier("20"), 20);
    EXPECT_EQ(timeoutMultiplier("1000"), 1000);
}

// The refusals of cmake/TimeoutMultiplier.cmake, with its message: the ctest test
// TimeoutMultiplier.RefusedValuesLeaveTheCacheAsItWas holds that side to the same values.
TEST(TimeoutMultiplierTest, RefusesWhatTheConfigureStepRefusesWithItsMessage) {
    // "0" and "1001" lie just outside the range. "2x" and "1.5" would pass a parser that stops at
    // the first character it cannot use, and " 3" one that skips leading spaces. "99999999999"
    // does not fit in 32 bits: std::out_of_range from a conversion would escape the catch below,
    // which takes only std::runtime_error.
    for (const char* bad : {"0", "01", "1001", "2x", "-2", "1.5", " 3", "ten", "99999999999"}) {
        try {
            timeoutMultiplier(bad);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER must be a whole number from "
                                  "1 to 1000, written without leading zeros, not \"") +
                          bad + "\"");
        }
    }
}

// The messages' format, held against literals: the tests build their expected messages with it.
TEST(AsSecondsTest, WritesWholeAndPartSeconds) {
    EXPECT_EQ(asSeconds(std::chrono::milliseconds(500)), "0.5 s");
    EXPECT_EQ(asSeconds(std::chrono::seconds(30)), "30 s");
}

struct EnvironmentCase {
    const char* name;
    std::vector<std::string> inherited;
    LeakCheck leakCheck;
    std::vector<std::string> handed;
};

void PrintTo(const EnvironmentCase& environmentCase, std::ostream* out) {
    *out << environmentCase.name;
}

class ChildEnvironmentTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(ChildEnvironmentTest, KeepsEveryVariableAndEndsTheLeakOptionsWithTheCommands) {
    const EnvironmentCase& environmentCase = GetParam();
    // The vectors are compared element by element, so the order of the variables counts as well as
    // their text.
    EXPECT_EQ(childEnvironment(environmentCase.inherited, environmentCase.leakCheck),
              environmentCase.handed);
}

// In WithAsanOptions the variable moves from between A and B to the end, and detect_leaks=0 is
// appended after the inherited detect_leaks=1, since the sanitizer lets the later setting win.
// WithVariablesNamedAlike fails if the name is matched as a mere prefix or suffix instead of
// whole, up to the "=".
INSTANTIATE_TEST_SUITE_P(
    Environments, ChildEnvironmentTest,
    testing::Values(EnvironmentCase{"WithoutAsanOptions",
                                    {"PATH=/bin", "HOME=/root"},
                                    LeakCheck::On,
                                    {"PATH=/bin", "HOME=/root", "ASAN_OPTIONS=detect_leaks=1"}},
                    EnvironmentCase{
                        "WithAsanOptions",
                        {"A=1", "ASAN_OPTIONS=abort_on_error=1:detect_leaks=1", "B=2"},
                        LeakCheck::Off,
                        {"A=1", "B=2",
                         "ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_leaks=0"}},
                    EnvironmentCase{"WithVariablesNamedAlike",
                                    {"ASAN_OPTIONS_EXTRA=x", "MY_ASAN_OPTIONS=y"},
                                    LeakCheck::Off,
                                    {"ASAN_OPTIONS_EXTRA=x", "MY_ASAN_OPTIONS=y",
                                     "ASAN_OPTIONS=detect_leaks=0"}}),
    [](const testing::TestParamInfo<EnvironmentCase>& instance) { return instance.param.name; });

} // namespace
