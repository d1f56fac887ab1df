#pragma once

#include "tests/ChildProcess.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// What only POSIX lets a test hand a child: closed or unwritable standard output, a limit on the
// size of the files it writes, and a socket that keeps each of its writes apart while its standard
// input stays open. The promises of tests/ChildProcess.h hold here too.

enum class StandardOutput {
    Captured,
    Closed,
    PipeWithoutReader,
    // /dev/full, where the system has one: every write fails with "No space left on device".
    FullDevice,
};

struct OutputSetup {
    StandardOutput output = StandardOutput::Captured;
    // The most bytes the child may write to any file, 0 for no limit. With SIGXFSZ ignored, a write
    // past the limit fails with "File too large" instead of ending the child.
    std::uintmax_t fileSizeLimit = 0;
};

// As runProgram in tests/ChildProcess.h, with standard output set up as output says.
ProgramRun runProgram(const Command& command, const std::string& input, const RunSetup& setup,
                      const OutputSetup& output);

// Whether this system has the device that StandardOutput::FullDevice opens.
bool hasFullDevice();

// A running program whose standard input is a pipe the test holds open, whose standard output is
// one end of a socket pair of datagrams, so that every write the program makes arrives as one
// message, and whose standard error is captured. The program is killed and reaped if it still runs
// when this is destroyed.
class WatchedProgram {
public:
    explicit WatchedProgram(const Command& command);
    ~WatchedProgram();

    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;
    WatchedProgram(WatchedProgram&&) = delete;
    WatchedProgram& operator=(WatchedProgram&&) = delete;

    // The program's next write, or nothing once it has ended and every write has been read. Throws,
    // having killed the program, when neither happens within the guard.
    std::optional<std::string> nextWrite(std::chrono::milliseconds guard = hangGuard);

    // Throws when the program no longer reads its input.
    void typeInput(const std::string& text) const;

    // The exit code once the program has ended (-1 when a signal ended it), or nothing while it
    // still runs after bound. The program is left running.
    std::optional<int> exitCodeWithin(std::chrono::milliseconds bound);

    // The exit code once the program has ended. Throws, having killed the program, when it still
    // runs after the guard.
    int exitCode(std::chrono::milliseconds guard = hangGuard);

    // Everything the program has written to its standard error so far.
    std::string standardError() const;

private:
    // The child, its descriptors and its captured error output, which only the runner's source
    // knows how to hold.
    struct State;
    std::unique_ptr<State> state;
};
