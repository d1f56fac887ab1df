#pragma once

#include <string>

// What the program's standard input holds, or whether it has none at all.
enum class StandardInput { Line, EndOfInput, Closed };

// Where the program's standard output goes: a file the test reads back, a device that refuses
// every write, a pipe nobody reads, or nowhere because it is closed.
enum class StandardOutput { Captured, DeviceFull, BrokenPipe, Closed };

struct ProgramRun {
    // -1 when the program was ended by a signal.
    int exitCode = -1;
    // 0 when the program exited by itself.
    int terminatingSignal = 0;
    std::string standardOutput;
    std::string standardError;
};

// Runs the program at path as a separate process, without arguments, and waits for it to end.
ProgramRun runProgram(const std::string& path, StandardInput input, StandardOutput output);
