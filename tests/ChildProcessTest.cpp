// What the process runner promises on every platform, checked against a program that misbehaves
// on request.

#include "tests/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

struct Misbehaviour {
    const char* name;
    const char* path;
    const char* argument;
    // What the run gives, when it returns.
    int exitCode;
    const char* standardOutput;
    const char* standardError;
    // What runProgram throws instead, when it must; nullptr when it returns.
    const char* failure;
};

void PrintTo(const Misbehaviour& misbehaviour, std::ostream* out) {
    *out << misbehaviour.name;
}

// A short guard: the program that hangs never ends, so any guard at all shows that the runner
// stops waiting, kills it and reaps it.
constexpr std::chrono::milliseconds shortGuard(500);

class ChildProcessTest : public testing::TestWithParam<Misbehaviour> {};

TEST_P(ChildProcessTest, RunnerReportsWhatTheProgramDid) {
    const Misbehaviour& misbehaviour = GetParam();
    RunSetup setup;
    setup.guard = shortGuard;
    const Command command{misbehaviour.path, {misbehaviour.argument}, LeakCheck::On};
    if (misbehaviour.failure != nullptr) {
        try {
            const ProgramRun run = runProgram(command, "", setup);
            ADD_FAILURE() << "the run returned, exit code " << run.exitCode
                          << ", instead of failing";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).find(misbehaviour.failure) != std::string::npos)
                << "the runner failed with: " << error.what()
                << "\nexpected a failure with: " << misbehaviour.failure;
        }
        return;
    }
    const ProgramRun run = runProgram(command, "", setup);
    EXPECT_EQ(run.exitCode, misbehaviour.exitCode);
    EXPECT_EQ(run.standardOutput, asStandardOutputCarries(misbehaviour.standardOutput));
    EXPECT_EQ(run.standardError, asStandardOutputCarries(misbehaviour.standardError));
}

INSTANTIATE_TEST_SUITE_P(
    Misbehaviours, ChildProcessTest,
    testing::Values(Misbehaviour{"Hangs", MISBEHAVING_PROGRAM_PATH, "hang", 0, "", "",
                                 "still ran after the guard of 0.5 s; it was killed and reaped"},
                    Misbehaviour{"EndsEarly", MISBEHAVING_PROGRAM_PATH, "end-early", 3,
                                 "part of a li", "", nullptr},
                    Misbehaviour{"WritesToStandardError", MISBEHAVING_PROGRAM_PATH, "complain", 0,
                                 "", "a complaint\n", nullptr},
                    Misbehaviour{"CannotBeStarted", MISBEHAVING_PROGRAM_PATH ".missing", "hang", 0,
                                 "", "", "cannot start " MISBEHAVING_PROGRAM_PATH ".missing: "}),
    [](const testing::TestParamInfo<Misbehaviour>& instance) { return instance.param.name; });

} // namespace
