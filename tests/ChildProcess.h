#pragma once

#include <chrono>
#include <string>
#include <vector>

// Runs a program as a separate process, for the end-to-end tests. This header is what every
// platform runs; tests/ChildProcessPosix.h adds what only POSIX can set up. Everything that needs
// the operating system lives in ChildProcessPosix.cpp or ChildProcessWindows.cpp, and the build
// alone decides which of the two is compiled.
//
// What the runner promises, on every platform:
// - Every wait on the child is bounded by a guard. When it expires, the child is killed and reaped,
//   and the call throws std::runtime_error saying so.
// - The child's standard error is captured, never forwarded.
// - A child that cannot start the program reports why (the call that failed and its error), and the
//   call throws std::runtime_error with that line.
// - On POSIX, the child starts with descriptors 0, 1 and 2 only, an empty signal mask and every
//   signal at its default disposition, whatever the test process inherited. Reaping works with
//   SIGCHLD ignored (the runner puts SIGCHLD back to its default when it finds it ignored), and
//   writing to a child that has gone reports an error instead of raising SIGPIPE in the test
//   process (the runner ignores SIGPIPE there).

// Long enough that only a program that hangs runs into it; it keeps a hang from stopping the suite,
// and it is no measure of speed. Every ctest TIMEOUT sits a little above it.
constexpr std::chrono::seconds hangGuard(30);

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

struct RunSetup {
    // No standard input at all: descriptor 0 closed on POSIX, a null standard-input handle on
    // Windows.
    bool inputClosed = false;
    std::chrono::milliseconds guard = hangGuard;
};

// Runs the command with input as the whole of its standard input ("" gives it end of input at
// once), its standard output and error captured, and waits for it to end, up to setup.guard.
ProgramRun runProgram(const Command& command, const std::string& input, const RunSetup& setup = {});

// The bytes a program's standard output carries for this text. Windows writes standard output in
// text mode, which turns each "\n" into "\r\n"; elsewhere the bytes are the text itself.
std::string asStandardOutputCarries(const std::string& text);

// What the calling process inherited that the runner promises a child does not: on POSIX, its
// descriptors above 2 and its blocked and ignored signals, one line each, "none" when there are
// none; empty where the platform has no such promise. A helper program prints it for the tests.
std::string inheritedState();

// For the runners. The environment a child is handed: the test process's variables
// ("NAME=value", in their order), then ASAN_OPTIONS, the inherited options followed by the
// command's leak setting, which wins.
std::vector<std::string> childEnvironment(const std::vector<std::string>& inherited,
                                          LeakCheck leakCheck);

// For the runners' messages: a guard as "30 s" or "0.5 s".
std::string asSeconds(std::chrono::milliseconds duration);
