// What the process runner promises where POSIX is: a clean start whatever the test process
// inherited, and the same bounded waits for a watched program. The build compiles this file only
// where POSIX is.

#include "tests/ChildProcessPosix.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

Command misbehaving(const char* misbehaviour) {
    return {MISBEHAVING_PROGRAM_PATH, {misbehaviour}, LeakCheck::On};
}

// The test process made as untidy as a careless parent leaves it: a descriptor far above 2 that is
// not close-on-exec, SIGPIPE and SIGUSR1 blocked, SIGUSR2 and SIGCHLD ignored. Put back afterwards.
class UntidyTestProcess : public testing::Test {
protected:
    void SetUp() override {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares open with "...".
        const int opened = open("/dev/null", O_RDONLY);
        ASSERT_NE(opened, -1);
        ASSERT_EQ(dup2(opened, strayDescriptor), strayDescriptor);
        close(opened);

        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGPIPE);
        sigaddset(&blocked, SIGUSR1);
        ASSERT_EQ(sigprocmask(SIG_BLOCK, &blocked, &originalMask), 0);

        struct sigaction ignore {};
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access,cppcoreguidelines-pro-type-cstyle-cast)
        ignore.sa_handler = SIG_IGN;
        ASSERT_EQ(sigaction(SIGUSR2, &ignore, &originalUsr2), 0);
        ASSERT_EQ(sigaction(SIGCHLD, &ignore, &originalChild), 0);
    }

    void TearDown() override {
        close(strayDescriptor);
        sigprocmask(SIG_SETMASK, &originalMask, nullptr);
        sigaction(SIGUSR2, &originalUsr2, nullptr);
        sigaction(SIGCHLD, &originalChild, nullptr);
    }

    static constexpr int strayDescriptor = 251;

private:
    sigset_t originalMask{};
    struct sigaction originalUsr2 {};
    struct sigaction originalChild {};
};

// What the helper reports when it inherited nothing it should not have.
constexpr const char* cleanStart = "descriptors above 2: none\n"
                                   "blocked signals: none\n"
                                   "ignored signals: none\n";

TEST_F(UntidyTestProcess, ChildStartsWithOnlyTheStandardStreamsAndNoSignalsSetAside) {
    const ProgramRun run = runProgram(misbehaving("inherited"), "");
    EXPECT_EQ(run.standardOutput, cleanStart);
    EXPECT_EQ(run.exitCode, 0) << "reaped with SIGCHLD ignored";
    EXPECT_EQ(run.standardError, "");
}

TEST_F(UntidyTestProcess, WatchedChildStartsTheSame) {
    WatchedProgram program(misbehaving("inherited"));
    EXPECT_EQ(program.nextWrite().value_or("(no write)"), cleanStart);
    EXPECT_EQ(program.exitCode(), 0) << "reaped with SIGCHLD ignored";
}

// As in ChildProcessTest: any guard shows that the wait stops.
constexpr std::chrono::milliseconds shortGuard(500);

TEST(WatchedProgramTest, HangIsKilledAtTheGuard) {
    WatchedProgram program(misbehaving("hang"));
    EXPECT_EQ(program.nextWrite(), "hanging\n");
    try {
        program.nextWrite(shortGuard);
        ADD_FAILURE() << "a write arrived from a program that hangs";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "no write and no end of the program within the guard of 0.5 s; it was killed "
                  "and reaped");
    }
}

// Without the runner's care, SIGPIPE would end the test process here.
TEST(WatchedProgramTest, TypingToAProgramThatHasEndedFailsWithoutSigpipe) {
    WatchedProgram program(misbehaving("end-early"));
    ASSERT_EQ(program.exitCode(), 3);
    EXPECT_THROW(program.typeInput("x"), std::runtime_error);
}

TEST(WatchedProgramTest, EarlyEndIsSeenAtOnceAndErrorOutputIsCaptured) {
    WatchedProgram program(misbehaving("end-early"));
    EXPECT_EQ(program.nextWrite(), "part of a li");
    // With the guard at its full length, only an end that goes unseen waits it out.
    EXPECT_EQ(program.nextWrite(), std::nullopt);
    EXPECT_EQ(program.exitCode(), 3);

    WatchedProgram complaining(misbehaving("complain"));
    EXPECT_EQ(complaining.nextWrite(), std::nullopt);
    EXPECT_EQ(complaining.exitCode(), 0);
    EXPECT_EQ(complaining.standardError(), "a complaint\n");
}

} // namespace
