// What the process runner promises where POSIX is: a clean start whatever the test process
// inherited, every process it started reaped, an exact report of a failed start, and the same
// bounded waits for a watched program. The build compiles this file only where POSIX is.

#include "tests/ChildProcessPosix.h"
#include "tests/EndsAtTheGuard.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

Command misbehaving(const char* misbehaviour) {
    return {MISBEHAVING_PROGRAM_PATH, {misbehaviour}, LeakCheck::On};
}

// Whether the test process has a child, running or ended and unreaped: once a run is over, it
// must have none.
bool hasChild() {
    return waitpid(-1, nullptr, WNOHANG) != -1 || errno != ECHILD;
}

// An environment variable set for as long as this lives; what it was is put back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* variableName, const std::string& value) : name(variableName) {
        // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread.
        if (const char* original = std::getenv(name)) {
            originalValue = original;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (originalValue) {
            setenv(name, originalValue->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ScopedVariable(ScopedVariable&&) = delete;
    ScopedVariable& operator=(ScopedVariable&&) = delete;

private:
    const char* name;
    std::optional<std::string> originalValue;
};

// The test process made as untidy as a careless parent leaves it: standard input closed, so that
// the runner's own descriptors could land on 0; descriptors 3 and 251 open and not close-on-exec;
// SIGPIPE, SIGUSR1 and the first real-time signal blocked; SIGUSR2, the next real-time signal and
// SIGCHLD ignored, and then set up as the test environment sets up a test process that inherited
// all this. Put back afterwards.
class UntidyTestProcess : public testing::Test {
protected:
    void SetUp() override {
        setAside(0);
        for (const int stray : strayDescriptors) {
            setAside(stray);
            openStray(stray);
        }
        setSignalsAside();
        prepareTestProcess();
    }

    void TearDown() override {
        for (const auto& [descriptor, copy] : setAsideDescriptors) {
            if (copy == -1) {
                close(descriptor);
            } else {
                dup2(copy, descriptor);
                close(copy);
            }
        }
        sigprocmask(SIG_SETMASK, &originalMask, nullptr);
        sigaction(SIGUSR2, &originalUsr2, nullptr);
        sigaction(SIGCHLD, &originalChild, nullptr);
#ifdef SIGRTMIN
        sigaction(SIGRTMIN + 1, &originalRealTime, nullptr);
#endif
    }

private:
    // The lowest number a stray descriptor can have, and one far above it.
    static constexpr std::array<int, 2> strayDescriptors{3, 251};

    // Closes the descriptor, keeping a copy above every number the test takes to put back
    // afterwards; it may have been closed already, as standard input is in CI's untidy start.
    void setAside(int descriptor) {
        constexpr int aboveTheTaken = strayDescriptors.back() + 1;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares fcntl with "...".
        const int copy = fcntl(descriptor, F_DUPFD_CLOEXEC, aboveTheTaken);
        if (copy == -1) {
            ASSERT_EQ(errno, EBADF) << "descriptor " << descriptor << " is neither open nor closed";
        } else {
            ASSERT_EQ(close(descriptor), 0);
        }
        setAsideDescriptors.emplace_back(descriptor, copy);
    }

    static void openStray(int descriptor) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares open with "...".
        const int opened = open("/dev/null", O_RDONLY);
        ASSERT_NE(opened, -1);
        if (opened != descriptor) {
            ASSERT_EQ(dup2(opened, descriptor), descriptor);
            close(opened);
        }
    }

    void setSignalsAside() {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGPIPE);
        sigaddset(&blocked, SIGUSR1);
#ifdef SIGRTMIN
        sigaddset(&blocked, SIGRTMIN);
#endif
        ASSERT_EQ(sigprocmask(SIG_BLOCK, &blocked, &originalMask), 0);

        struct sigaction ignore {};
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access,cppcoreguidelines-pro-type-cstyle-cast)
        ignore.sa_handler = SIG_IGN;
        ASSERT_EQ(sigaction(SIGUSR2, &ignore, &originalUsr2), 0);
        ASSERT_EQ(sigaction(SIGCHLD, &ignore, &originalChild), 0);
#ifdef SIGRTMIN
        ASSERT_EQ(sigaction(SIGRTMIN + 1, &ignore, &originalRealTime), 0);
#endif
    }

    // Each descriptor set aside, with its copy, or -1 where it was closed.
    std::vector<std::pair<int, int>> setAsideDescriptors;
    sigset_t originalMask{};
    struct sigaction originalUsr2 {};
    struct sigaction originalChild {};
    struct sigaction originalRealTime {};
};

// What inherited_state reports when it inherited nothing it should not have.
constexpr const char* cleanStart = "descriptors above 2: none\n"
                                   "blocked signals: none\n"
                                   "ignored signals: none\n";

const Command inheritedState{INHERITED_STATE_PATH, {}, LeakCheck::On};

// The report itself, of a program that made itself untidy after its clean start: descriptors 3
// and 251, SIGUSR1 and the first real-time signal blocked, SIGUSR2 and the next ignored. A report
// that saw nothing, or missed the lowest descriptor or the real-time signals, would pass every
// clean start.
TEST(InheritedStateTest, SeesTheStrayDescriptorsAndTheSignalsSetAside) {
    std::string blocked = std::to_string(SIGUSR1);
    std::string ignored = std::to_string(SIGUSR2);
#ifdef SIGRTMIN
    blocked += " " + std::to_string(SIGRTMIN);
    ignored += " " + std::to_string(SIGRTMIN + 1);
#endif
    const ProgramRun run = runProgram({INHERITED_STATE_PATH, {"untidy"}, LeakCheck::On}, "");
    EXPECT_EQ(run.standardOutput, "descriptors above 2: 3 251\nblocked signals: " + blocked +
                                      "\nignored signals: " + ignored + "\n");
    EXPECT_EQ(howItEnded(run), exitedWith(0));
}

TEST_F(UntidyTestProcess, ChildStartsWithOnlyTheStandardStreamsAndNoSignalsSetAside) {
    const ProgramRun run = runProgram(inheritedState, "");
    EXPECT_EQ(run.standardOutput, cleanStart);
    EXPECT_EQ(howItEnded(run), exitedWith(0)) << "reaped with SIGCHLD ignored before the set-up";
    EXPECT_EQ(run.standardError, "");
}

TEST_F(UntidyTestProcess, ChildStreamsAreTheirOwnWithTheTestProcessInputClosed) {
    const ProgramRun run = runProgram(misbehaving("read-input"), "four");
    EXPECT_EQ(run.standardOutput, "read 4 bytes, then end of input\n");
    EXPECT_EQ(run.standardError, "");
}

TEST_F(UntidyTestProcess, WatchedChildStartsTheSame) {
    WatchedProgram program(inheritedState);
    EXPECT_EQ(program.nextWrite().value_or("(no write)"), cleanStart);
    EXPECT_EQ(program.howItEnded(), exitedWith(0))
        << "reaped with SIGCHLD ignored before the set-up";
}

// A parent may also keep SIGCHLD at its default but ask the system not to keep its children's exit
// statuses (SA_NOCLDWAIT), which would leave the runner nothing to reap.
TEST(TestProcessTest, ExitStatusIsKeptAfterAParentAskedForNoneToBeKept) {
    struct sigaction noChildWait {};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access,cppcoreguidelines-pro-type-cstyle-cast)
    noChildWait.sa_handler = SIG_DFL;
    noChildWait.sa_flags = SA_NOCLDWAIT;
    struct sigaction original {};
    ASSERT_EQ(sigaction(SIGCHLD, &noChildWait, &original), 0);
    prepareTestProcess();
    std::optional<ProgramRun> run;
    EXPECT_NO_THROW(run = runProgram(misbehaving("end-early"), ""));
    sigaction(SIGCHLD, &original, nullptr);
    EXPECT_EQ(run ? howItEnded(*run) : "no run", exitedWith(3));
}

// The child is handed the test process's variables, and ASAN_OPTIONS with the command's leak
// setting last, as childEnvironment says; not merely some environment.
TEST(ChildProcessStartTest, ChildReceivesTheTestProcessVariablesAndTheLeakSetting) {
    const ScopedVariable variable("PIZZA_PARTY_TEST_VARIABLE", "a value");
    const ScopedVariable options("ASAN_OPTIONS", "abort_on_error=1");
    for (const LeakCheck leakCheck : {LeakCheck::On, LeakCheck::Off}) {
        const ProgramRun run =
            runProgram({MISBEHAVING_PROGRAM_PATH,
                        {"environment", "PIZZA_PARTY_TEST_VARIABLE", "ASAN_OPTIONS"},
                        leakCheck},
                       "");
        EXPECT_EQ(run.standardOutput, std::string("PIZZA_PARTY_TEST_VARIABLE=a value\n"
                                                  "ASAN_OPTIONS=abort_on_error=1:detect_leaks=") +
                                          (leakCheck == LeakCheck::On ? "1" : "0") + "\n");
    }
}

// The capture files are made where TMPDIR says: in a folder that does not exist, the run fails
// naming it, before the program starts.
TEST(ChildProcessStartTest, CaptureFilesGoWhereTmpdirSays) {
    const std::string missing = testing::TempDir() + "pizza_party_no_such_folder";
    const ScopedVariable temporaryDirectory("TMPDIR", missing);
    try {
        runProgram(misbehaving("complain"), "");
        ADD_FAILURE() << "the run made its capture files elsewhere than in " << missing;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "mkostemp " + missing + "/pizza_party_test.XXXXXX: " + std::strerror(ENOENT));
    }
    EXPECT_FALSE(hasChild());
}

// Linux promises /dev/full: there a missing one fails the case that needs it. Asked of the running
// system, not of the build.
TEST(ChildProcessStartTest, FullDeviceIsPromisedExactlyOnLinux) {
    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    EXPECT_EQ(fullDeviceIsPromised(),
              std::string(static_cast<const char*>(system.sysname)) == "Linux")
        << system.sysname;
}

TEST(ChildProcessStartTest, FailedStartReportsTheCallAndItsErrorAndLeavesNoProcess) {
    if (const auto why = whyStartFailuresGoUnseen()) {
        GTEST_SKIP() << *why;
    }
    const std::string missing = MISBEHAVING_PROGRAM_PATH ".missing";
    try {
        runProgram({missing, {}, LeakCheck::On}, "");
        ADD_FAILURE() << "the run returned instead of failing";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot start " + missing + ": posix_spawn: " + std::strerror(ENOENT));
    }
    EXPECT_FALSE(hasChild()) << "the failed start left a process unreaped";
}

TEST(ChildProcessStartTest, InputLargerThanThePipeIsRefusedBeforeTheProgramStarts) {
    const std::string tooMuch(std::size_t{1} << 24, 'x');
    try {
        runProgram(misbehaving("read-input"), tooMuch);
        ADD_FAILURE() << "the run returned instead of refusing the input";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "the input, " + std::to_string(tooMuch.size()) +
                                                 " bytes, is more than the program's input pipe "
                                                 "holds");
    }
    EXPECT_FALSE(hasChild());
}

struct Signalled {
    const char* misbehaviour;
    // What the program writes before the signal.
    const char* line;
    int signalNumber;
    const char* ending;
};

class SignalledProgramTest : public testing::TestWithParam<Signalled> {};

TEST_P(SignalledProgramTest, IsReportedByTheSignalsNumberAndName) {
    const Signalled& signalled = GetParam();
    const ProgramRun run = runProgram(misbehaving(signalled.misbehaviour), "");
    EXPECT_EQ(howItEnded(run), signalled.ending);
    EXPECT_EQ(run.exitCode, -1) << "a signal ended the program: it has no exit code of its own";
    EXPECT_EQ(run.terminatingSignal, signalled.signalNumber);
    EXPECT_EQ(run.standardOutput, signalled.line);

    WatchedProgram watched(misbehaving(signalled.misbehaviour));
    EXPECT_EQ(watched.nextWrite(), signalled.line);
    EXPECT_EQ(watched.howItEnded(), signalled.ending) << "a signal ended the watched program";
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledProgramTest,
                         testing::Values(Signalled{"terminate", "terminating\n", SIGTERM,
                                                   "killed by signal 15 (SIGTERM)"},
                                         Signalled{"crash", "crashing\n", SIGSEGV,
                                                   "killed by signal 11 (SIGSEGV)"}),
                         [](const testing::TestParamInfo<Signalled>& instance) {
                             return std::string(instance.param.misbehaviour);
                         });

TEST(ChildProcessEndTest, HangKilledAtTheGuardIsReaped) {
    RunSetup setup;
    setup.guard = std::chrono::milliseconds(1);
    EXPECT_THROW(runProgram(misbehaving("hang"), "", setup), std::runtime_error);
    EXPECT_FALSE(hasChild()) << "the killed program was left unreaped";
}

// The environment's multiplier stretches every guard, and the message names the guard as applied:
// here the multiplier in force, doubled, so that the test runs wherever the other guard tests do.
TEST(ChildProcessEndTest, GuardIsStretchedByTheTimeoutMultiplier) {
    constexpr int stretch = 2;
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread.
    const int inForce = timeoutMultiplier(std::getenv(timeoutMultiplierVariable));
    constexpr int largestMultiplier = 1000;
    if (stretch * inForce > largestMultiplier) {
        GTEST_SKIP() << "the multiplier in force, " << inForce << ", doubled is over "
                     << largestMultiplier;
    }
    const TimedGuard timed = timedGuard(stretch);
    if (!hasGuard(timed)) {
        return;
    }
    const ScopedVariable multiplier(timeoutMultiplierVariable, std::to_string(stretch * inForce));
    RunSetup setup;
    setup.guard = timed.guard;
    const std::chrono::milliseconds stretched = stretch * inForce * setup.guard;
    EXPECT_EQ(scaledGuard(setup.guard), stretched);
    const auto start = std::chrono::steady_clock::now();
    std::string failure;
    try {
        runProgram(misbehaving("hang"), "", setup);
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    EXPECT_TRUE(endsAtTheGuard(std::chrono::steady_clock::now() - start, stretched));
    EXPECT_EQ(failure, MISBEHAVING_PROGRAM_PATH " still ran after the guard of " +
                           asSeconds(stretched) + "; it was killed and reaped; " +
                           slowMachineRemedy());
}

// In CI a guard test that finds no guard fails, naming the remedy, where elsewhere it is skipped:
// ctest counts a skip as a pass.
TEST(TimedGuardTest, NoGuardFailsInContinuousIntegration) {
    const ScopedVariable continuousIntegration("CI", "true");
    EXPECT_NONFATAL_FAILURE(hasGuard(guardForQuickRuns(hangGuard, 1)), slowMachineRemedy());
}

// Every file the runner captured a stream in is gone once the run is over.
TEST(ChildProcessEndTest, CaptureFilesAreGoneAfterTheRun) {
    std::string directory = testing::TempDir() + "pizza_party_captures.XXXXXX";
    ASSERT_NE(mkdtemp(directory.data()), nullptr) << std::strerror(errno);
    {
        const ScopedVariable temporaryDirectory("TMPDIR", directory);
        runProgram(misbehaving("complain"), "");
        WatchedProgram watched(misbehaving("complain"));
        watched.howItEnded();
    }
    std::string left;
    DIR* listing = opendir(directory.c_str());
    ASSERT_NE(listing, nullptr);
    while (const dirent* entry = readdir(listing)) { // NOLINT(concurrency-mt-unsafe): one thread.
        const std::string name = static_cast<const char*>(entry->d_name);
        if (name != "." && name != "..") {
            left += " " + name;
        }
    }
    closedir(listing);
    rmdir(directory.c_str());
    EXPECT_EQ(left, "") << "capture files left in " << directory;
}

// The deadline is one for the whole run: however the writes come, a program that never ends is
// killed when it passes.
TEST(WatchedProgramTest, HangIsKilledAtTheGuardOfTheWholeRun) {
    const TimedGuard timed = timedGuard();
    if (!hasGuard(timed)) {
        return;
    }
    const std::chrono::milliseconds guard = timed.guard;
    const auto start = std::chrono::steady_clock::now();
    WatchedProgram program(misbehaving("hang"), guard);
    try {
        while (program.nextWrite()) {
        }
        ADD_FAILURE() << "a program that hangs ended";
    } catch (const std::runtime_error& error) {
        const std::chrono::milliseconds bound = scaledGuard(guard);
        EXPECT_TRUE(endsAtTheGuard(std::chrono::steady_clock::now() - start, bound));
        EXPECT_EQ(std::string(error.what()),
                  "no write and no end of the program within the guard of " + asSeconds(bound) +
                      "; it was killed and reaped; " + slowMachineRemedy());
    }
    EXPECT_FALSE(hasChild()) << "the killed program was left unreaped";
}

// The end of the run's one deadline, whatever the test waits on: the exit code, or room in the
// input pipe of a program that never reads.
TEST(WatchedProgramTest, ExitCodeOfAHangIsKilledAtTheGuard) {
    const TimedGuard timed = timedGuard();
    if (!hasGuard(timed)) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    WatchedProgram program(misbehaving("hang"), timed.guard);
    const std::chrono::milliseconds bound = scaledGuard(timed.guard);
    try {
        const std::string ending = program.howItEnded();
        ADD_FAILURE() << "a program that hangs ended, " << ending;
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(endsAtTheGuard(std::chrono::steady_clock::now() - start, bound));
        EXPECT_EQ(std::string(error.what()),
                  MISBEHAVING_PROGRAM_PATH " still ran after the guard of " + asSeconds(bound) +
                      "; it was killed and reaped; " + slowMachineRemedy());
    }
    EXPECT_FALSE(hasChild()) << "the killed program was left unreaped";
}

TEST(WatchedProgramTest, TypingMoreThanAPipeHoldsIntoAProgramThatNeverReadsEndsAtTheGuard) {
    const TimedGuard timed = timedGuard();
    if (!hasGuard(timed)) {
        return;
    }
    const std::string tooMuch(std::size_t{1} << 20, 'x');
    const auto start = std::chrono::steady_clock::now();
    WatchedProgram program(misbehaving("hang"), timed.guard);
    const std::chrono::milliseconds bound = scaledGuard(timed.guard);
    try {
        program.typeInput(tooMuch);
        ADD_FAILURE() << "a program that never reads took the whole input";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(endsAtTheGuard(std::chrono::steady_clock::now() - start, bound));
        const std::string what = error.what();
        const std::string named = "the program read too little of the 1048576 bytes typed, "
                                  "\"xxxxxxxxxxxxxxxxxxxx...\" within the guard of " +
                                  asSeconds(bound) + ": ";
        EXPECT_EQ(what.rfind(named, 0), 0) << what;
        EXPECT_NE(what.find(" bytes written; it was killed and reaped; " + slowMachineRemedy()),
                  std::string::npos)
            << what;
    }
    EXPECT_FALSE(hasChild()) << "the killed program was left unreaped";
}

// More than a pipe holds, typed into a program that reads it all, arrives whole and in order: the
// writes that follow a partial one go on from the byte after it.
TEST(WatchedProgramTest, TypingMoreThanAPipeHoldsArrivesWholeAndInOrder) {
    // About 110 KB, more than a pipe's 64 KB.
    constexpr int lines = 20000;
    std::string numbered;
    for (int line = 1; line <= lines; ++line) {
        numbered += std::to_string(line) + "\n";
    }
    WatchedProgram program(misbehaving("read-numbered-lines"));
    try {
        program.typeInput(numbered + "end\n");
    } catch (const std::runtime_error& error) {
        // The program stops reading at the first line out of order, and says which.
        FAIL() << error.what() << ", after the program wrote "
               << program.nextWrite().value_or("nothing");
    }
    EXPECT_EQ(program.nextWrite(),
              "read " + std::to_string(lines) + " numbered lines in order, then end\n");
    EXPECT_EQ(program.howItEnded(), exitedWith(0));
}

// howItEndedWithin waits its own bound, which is not scaled, and leaves the program running.
TEST(WatchedProgramTest, ExitCodeWithinWaitsItsBoundAndLeavesTheProgramRunning) {
    const TimedGuard timed = timedGuard();
    if (!hasGuard(timed)) {
        return;
    }
    WatchedProgram program(
        Command{MISBEHAVING_PROGRAM_PATH, {"write-and-wait", "waiting"}, LeakCheck::On});
    ASSERT_EQ(program.nextWrite(), "waiting");
    const std::chrono::milliseconds bound = scaledGuard(timed.guard);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(program.howItEndedWithin(bound), std::nullopt);
    EXPECT_TRUE(endsAtTheGuard(std::chrono::steady_clock::now() - start, bound));
    program.typeInput("x");
    EXPECT_EQ(program.howItEnded(), exitedWith(0))
        << "the program was left running, waiting for its input";
}

// A program's last write, made just before it ends, is read though its end is seen first: every
// write is queued before the end can be seen.
TEST(WatchedProgramTest, WriteQueuedBeforeTheEndIsReadAfterIt) {
    WatchedProgram program(misbehaving("end-early"));
    ASSERT_EQ(program.howItEnded(), exitedWith(3));
    EXPECT_EQ(program.nextWrite(), "part of a li") << "a write queued before the end was seen";
    EXPECT_EQ(program.nextWrite(), std::nullopt);
}

TEST(WatchedProgramTest, DestroyingAWatchedProgramKillsAndReapsIt) {
    {
        WatchedProgram program(misbehaving("hang"));
        EXPECT_EQ(program.nextWrite(), "hanging\n");
    }
    EXPECT_FALSE(hasChild()) << "the destructor left the program running or unreaped";
}

// The newer program's descriptors take the numbers that the older one closed after its start; an
// older one that closed any of them again would close the newer one's.
TEST(WatchedProgramTest, DestroyingAnOlderProgramLeavesANewerOneWorking) {
    auto older = std::make_unique<WatchedProgram>(misbehaving("hang"));
    WatchedProgram newer(
        Command{MISBEHAVING_PROGRAM_PATH, {"write-and-wait", "waiting"}, LeakCheck::On});
    older.reset();
    EXPECT_NO_THROW({
        EXPECT_EQ(newer.nextWrite(), "waiting");
        newer.typeInput("x");
        EXPECT_EQ(newer.howItEnded(), exitedWith(0));
    }) << "a descriptor of the newer program was closed by the older one";
}

// Without the runner's care, SIGPIPE would end the test process here.
TEST(WatchedProgramTest, TypingToAProgramThatHasEndedFailsWithoutSigpipe) {
    WatchedProgram program(misbehaving("end-early"));
    ASSERT_EQ(program.howItEnded(), exitedWith(3));
    EXPECT_THROW(program.typeInput("x"), std::runtime_error);
}

TEST(WatchedProgramTest, EarlyEndIsSeenAtOnceAndErrorOutputIsCaptured) {
    WatchedProgram program(misbehaving("end-early"));
    EXPECT_EQ(program.nextWrite(), "part of a li");
    // With the guard at its full length, only an end that goes unseen waits it out.
    EXPECT_EQ(program.nextWrite(), std::nullopt);
    EXPECT_EQ(program.howItEnded(), exitedWith(3));

    WatchedProgram complaining(misbehaving("complain"));
    EXPECT_EQ(complaining.nextWrite(), std::nullopt);
    EXPECT_EQ(complaining.howItEnded(), exitedWith(0));
    EXPECT_EQ(complaining.standardError(), "a complaint\n");
}

} // namespace
