#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// Runs a program as a separate process, for the end-to-end tests. Everything that needs the
// operating system lives in ChildProcessPosix.cpp or ChildProcessWindows.cpp, whichever the
// platform has; the tests see only this interface.

struct ProgramRun {
    // -1 when a signal ended the program.
    int exitCode = -1;
    // 0 when the program exited by itself.
    int terminatingSignal = 0;
    std::string standardOutput;
    std::string standardError;
};

// Runs the program at path without arguments, with input as the whole of its standard input (""
// gives it end of input at once) and its standard output and error captured, and waits for it.
ProgramRun runProgram(const std::string& path, const std::string& input);

// The bytes a program's standard output carries for this text. Windows writes standard output in
// text mode, which turns each "\n" into "\r\n"; elsewhere the bytes are the text itself.
std::string asStandardOutputCarries(const std::string& text);

#if !defined(_WIN32)
// What only POSIX lets a test hand a child: closed descriptors, a pipe nobody reads, a full
// device, a limit on the size of the files it writes, a socket that keeps its writes apart, and a
// standard input that stays open.

enum class StandardOutput {
    Captured,
    Closed,
    PipeWithoutReader,
    // /dev/full, which Linux has: every write fails with "No space left on device".
    FullDevice,
};

struct StreamSetup {
    bool inputClosed = false;
    StandardOutput output = StandardOutput::Captured;
    // The most bytes the child may write to any file, 0 for no limit. With SIGXFSZ ignored, a write
    // past the limit fails with "File too large" instead of ending the child.
    std::uintmax_t fileSizeLimit = 0;
};

// As runProgram above, with the streams changed as setup says.
ProgramRun runProgram(const std::string& path, const std::string& input, const StreamSetup& setup);

// A running program whose standard input is a pipe the test holds open and whose standard output
// is one end of a socket pair of datagrams, so that every write the program makes arrives as one
// message. The program is killed if it still runs when this is destroyed.
class WatchedProgram {
public:
    explicit WatchedProgram(const std::string& path);
    ~WatchedProgram();

    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;
    WatchedProgram(WatchedProgram&&) = delete;
    WatchedProgram& operator=(WatchedProgram&&) = delete;

    // The program's next write, or nothing once it has ended and every write has been read, or when
    // no write arrives within bound.
    std::optional<std::string> nextWrite(std::chrono::milliseconds bound);

    void typeInput(const std::string& text) const;

    // The exit code once the program has ended (-1 when a signal ended it), or nothing while it
    // still runs after bound.
    std::optional<int> exitCodeWithin(std::chrono::milliseconds bound);

private:
    bool hasEnded();

    int child = -1;
    int inputWriteEnd = -1;
    int outputSocket = -1;
    std::optional<int> waitStatus;
};
#endif
