#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Runs a program as a separate process, for the end-to-end tests. This header is what every
// platform runs; tests/ChildProcessPosix.h adds what only POSIX can set up. Everything that needs
// the operating system lives in ChildProcessPosix.cpp or ChildProcessWindows.cpp, and the build
// alone decides which of the two is compiled.
//
// What the runner promises, on every platform:
// - Starting a program is one call that has either started it or failed when it returns; a
//   program that cannot be started makes the run throw std::runtime_error with the call that
//   failed and its error, and leaves no process behind.
// - Every wait on the child is bounded by a guard, scaled by the timeout multiplier. When it
//   expires, the child is killed and reaped, and the call throws std::runtime_error saying so.
//   The one wait without a bound is the reap after that kill, which is the system's: no program
//   can refuse SIGKILL or TerminateProcess, and a guard on the reap would leave the child behind.
//   The message names the guard as applied, and what to do on a machine that is only slow.
// - A run says how the program ended in words a message can show: its exit code, or the signal
//   (POSIX) or exception (Windows) that ended it.
// - The child's standard error is captured, never forwarded, and the files that capture its
//   streams are gone once the run is over.
// - On POSIX, the child starts with descriptors 0, 1 and 2 only, an empty signal mask and every
//   signal at its default disposition, whatever the test process inherited.

// Long enough that only a program that hangs runs into it; it keeps a hang from stopping the suite,
// and it is no measure of speed.
constexpr std::chrono::seconds hangGuard(30);

// The environment variable that stretches every guard, for runs that are slow by design (valgrind,
// an emulator, wine) or on a slow machine: a whole number from 1 to 1000. ctest hands every test
// the value the build was configured with (cmake/PizzaPartyTests.cmake).
constexpr const char* timeoutMultiplierVariable = "PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER";

// The multiplier that value sets: 1 when it is unset (nullptr) or empty. Throws
// std::runtime_error, naming the variable, for anything but a whole number from 1 to 1000 written
// without leading zeros: the rule, and the message, of cmake/TimeoutMultiplier.cmake.
int timeoutMultiplier(const char* value);

// The guard as the runner applies it: multiplied by the environment's timeout multiplier.
std::chrono::milliseconds scaledGuard(std::chrono::milliseconds guard);

// What every message of a guard that ran out ends with: on a machine that is only slow, the remedy
// is a larger multiplier, which the build hands every test from its configure step.
std::string slowMachineRemedy();

// Whether a leak checker built into the child (LeakSanitizer, in a sanitized build) counts the
// objects it never releases. The runner appends detect_leaks=0 or detect_leaks=1 to whatever
// ASAN_OPTIONS the test process has, and hands the child the result.
enum class LeakCheck {
    Off,
    On,
};

struct Command {
    std::string path;
    std::vector<std::string> arguments;
    LeakCheck leakCheck = LeakCheck::On;
};

struct ProgramRun {
    // -1 when a signal ended the program.
    int exitCode = -1;
    // 0 when the program exited by itself.
    int terminatingSignal = 0;
    std::string standardOutput;
    std::string standardError;
};

// How the run ended, as a message says it: exitedWith's words for a program that exited by
// itself; "killed by signal 11 (SIGSEGV)" on POSIX; on Windows, where the exception that ends a
// program leaves its code as the exit code, "ended by exception 0xC0000005".
std::string howItEnded(const ProgramRun& run);

// How a program that exited by itself with this code ended: "exit code 3".
std::string exitedWith(int exitCode);

struct RunSetup {
    // No standard input at all: descriptor 0 closed on POSIX, a null standard-input handle on
    // Windows.
    bool inputClosed = false;
    // Before scaling; see scaledGuard.
    std::chrono::milliseconds guard = hangGuard;
};

// Runs the command with input as the whole of its standard input ("" gives it end of input at
// once), its standard output and error captured, and waits for it to end, up to the scaled guard.
// The input must fit in the pipe that carries it; more throws before the program starts.
ProgramRun runProgram(const Command& command, const std::string& input, const RunSetup& setup = {});

// The bytes a program's standard output carries for this text. Windows writes standard output in
// text mode, which turns each "\n" into "\r\n"; elsewhere the bytes are the text itself.
std::string asStandardOutputCarries(const std::string& text);

// Why this run cannot tell a program that could not be started from one that exits 127, or
// nothing when it can. Under valgrind, which runs posix_spawn's child as a plain fork, the exec's
// error never reaches the runner.
std::optional<std::string> whyStartFailuresGoUnseen();

// For the runners. The environment a child is handed: the test process's variables
// ("NAME=value", in their order), then ASAN_OPTIONS, the inherited options followed by the
// command's leak setting, which wins.
std::vector<std::string> childEnvironment(const std::vector<std::string>& inherited,
                                          LeakCheck leakCheck);

// For the runners' messages: why input of this many bytes is refused.
std::string inputPipeTooSmall(std::size_t bytes);

// For the runners' messages: a guard as "30 s" or "0.5 s".
std::string asSeconds(std::chrono::milliseconds duration);
