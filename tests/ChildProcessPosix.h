#pragma once

#include "tests/ChildProcess.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

// What only POSIX lets a test hand a child: closed or unwritable standard output, and a socket
// that keeps each of its writes apart while its standard input stays open. The promises of
// tests/ChildProcess.h hold here too.

enum class StandardOutput {
    Captured,
    Closed,
    PipeWithoutReader,
    // /dev/full, where the system has one: every write fails with "No space left on device".
    FullDevice,
};

// As runProgram in tests/ChildProcess.h, with standard output set up as output says.
ProgramRun runProgram(const Command& command, const std::string& input, const RunSetup& setup,
                      StandardOutput output);

// Whether this system has the device that StandardOutput::FullDevice opens.
bool hasFullDevice();

// Whether every system of this kind has that device, as every Linux system does: there a case that
// needs it fails, instead of being skipped, when hasFullDevice says no.
bool fullDeviceIsPromised();

// Sets the test process up once, before any test, as the runner needs it: the system keeps its
// children's exit statuses (SIGCHLD at its default, not ignored) and a write to a child that has
// gone fails with EPIPE instead of ending the test process (SIGPIPE ignored).
void prepareTestProcess();

// A running program whose standard input is a pipe the test holds open, whose standard output is
// one end of a socket pair of datagrams, so that every write the program makes arrives as one
// message, and whose standard error is captured. The whole run, every wait in it but
// howItEndedWithin's, which has a bound of its own, is bounded by one guard (scaled, see
// scaledGuard) that starts once the program has started. The program is killed and reaped if it
// still runs when this is destroyed.
class WatchedProgram {
public:
    explicit WatchedProgram(const Command& command, std::chrono::milliseconds guard = hangGuard);
    ~WatchedProgram();

    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;
    WatchedProgram(WatchedProgram&&) = delete;
    WatchedProgram& operator=(WatchedProgram&&) = delete;

    // The program's next write, or nothing once it has ended and every write has been read. Throws,
    // having killed the program, when neither happens before the guard runs out.
    std::optional<std::string> nextWrite();

    // Writes text to the program's standard input, never waiting past the guard for the program to
    // read it. Throws when the program no longer reads its input, and, having killed the program,
    // when it has not read enough of the text for the rest to fit in the pipe before the guard
    // runs out.
    void typeInput(const std::string& text);

    // How the program ended, in howItEnded's words (tests/ChildProcess.h), once it has; nothing
    // while it still runs after bound, which is not scaled: the program is left running.
    std::optional<std::string> howItEndedWithin(std::chrono::milliseconds bound);

    // How the program ended, in howItEnded's words. Throws, having killed the program, when it
    // still runs as the guard runs out.
    std::string howItEnded();

    // Everything the program has written to its standard error so far.
    std::string standardError() const;

private:
    // The child, its descriptors and its captured error output, which only the runner's source
    // knows how to hold.
    struct State;
    std::unique_ptr<State> state;
};
