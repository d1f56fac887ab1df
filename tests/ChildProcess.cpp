#include "tests/ChildProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void check(int result, const char* what) {
    if (result != 0) {
        throw std::runtime_error(std::string(what) + ": " + std::strerror(result));
    }
}

void checkErrno(int result, const char* what) {
    if (result == -1) {
        check(errno, what);
    }
}

// A temporary file that the child writes one of its streams to.
class CapturedStream {
public:
    CapturedStream() : file(std::tmpfile()) {
        if (file == nullptr) {
            check(errno, "tmpfile");
        }
    }
    ~CapturedStream() { std::fclose(file); }

    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;
    CapturedStream(CapturedStream&&) = delete;
    CapturedStream& operator=(CapturedStream&&) = delete;

    int descriptor() const { return fileno(file); }

    std::string contents() const {
        std::rewind(file);
        std::string text;
        std::array<char, BUFSIZ> buffer{};
        std::size_t count = 0;
        while ((count = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
            text.append(buffer.data(), count);
        }
        return text;
    }

private:
    std::FILE* file;
};

// Both ends of a pipe, closed when they go out of scope unless closed before.
class Pipe {
public:
    Pipe() { checkErrno(pipe2(ends.data(), O_CLOEXEC), "pipe2"); }
    ~Pipe() {
        closeReadEnd();
        closeWriteEnd();
    }

    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    Pipe(Pipe&&) = delete;
    Pipe& operator=(Pipe&&) = delete;

    int readEnd() const { return ends[0]; }
    int writeEnd() const { return ends[1]; }
    void closeReadEnd() { closeEnd(ends[0]); }
    void closeWriteEnd() { closeEnd(ends[1]); }

private:
    static void closeEnd(int& end) {
        if (end != -1) {
            close(end);
            end = -1;
        }
    }

    std::array<int, 2> ends{-1, -1};
};

class SpawnFileActions {
public:
    SpawnFileActions() { check(posix_spawn_file_actions_init(&actions), "file actions"); }
    ~SpawnFileActions() { posix_spawn_file_actions_destroy(&actions); }

    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;
    SpawnFileActions(SpawnFileActions&&) = delete;
    SpawnFileActions& operator=(SpawnFileActions&&) = delete;

    void duplicate(int from, int target) {
        check(posix_spawn_file_actions_adddup2(&actions, from, target), "adddup2");
    }
    void open(int target, const char* path, int flags) {
        check(posix_spawn_file_actions_addopen(&actions, target, path, flags, 0), "addopen");
    }
    void close(int descriptor) {
        check(posix_spawn_file_actions_addclose(&actions, descriptor), "addclose");
    }
    const posix_spawn_file_actions_t* get() const { return &actions; }

private:
    posix_spawn_file_actions_t actions{};
};

// The child starts with SIGPIPE at its default whatever the test runner set for itself.
class DefaultSigpipe {
public:
    DefaultSigpipe() {
        check(posix_spawnattr_init(&attributes), "spawnattr");
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGPIPE);
        check(posix_spawnattr_setsigdefault(&attributes, &signals), "setsigdefault");
        check(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF), "setflags");
    }
    ~DefaultSigpipe() { posix_spawnattr_destroy(&attributes); }

    DefaultSigpipe(const DefaultSigpipe&) = delete;
    DefaultSigpipe& operator=(const DefaultSigpipe&) = delete;
    DefaultSigpipe(DefaultSigpipe&&) = delete;
    DefaultSigpipe& operator=(DefaultSigpipe&&) = delete;

    const posix_spawnattr_t* get() const { return &attributes; }

private:
    posix_spawnattr_t attributes{};
};

} // namespace

ProgramRun runProgram(const std::string& path, StandardInput input, StandardOutput output) {
    SpawnFileActions actions;

    Pipe inputPipe;
    switch (input) {
    case StandardInput::Line:
        checkErrno(static_cast<int>(write(inputPipe.writeEnd(), "\n", 1)), "write");
        inputPipe.closeWriteEnd();
        actions.duplicate(inputPipe.readEnd(), STDIN_FILENO);
        break;
    case StandardInput::EndOfInput:
        actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
        break;
    case StandardInput::Closed:
        actions.close(STDIN_FILENO);
        break;
    }

    const CapturedStream capturedOutput;
    Pipe unreadPipe;
    switch (output) {
    case StandardOutput::Captured:
        actions.duplicate(capturedOutput.descriptor(), STDOUT_FILENO);
        break;
    case StandardOutput::DeviceFull:
        actions.open(STDOUT_FILENO, "/dev/full", O_WRONLY);
        break;
    case StandardOutput::BrokenPipe:
        unreadPipe.closeReadEnd();
        actions.duplicate(unreadPipe.writeEnd(), STDOUT_FILENO);
        break;
    case StandardOutput::Closed:
        actions.close(STDOUT_FILENO);
        break;
    }

    const CapturedStream capturedError;
    actions.duplicate(capturedError.descriptor(), STDERR_FILENO);

    const DefaultSigpipe attributes;
    std::string program = path;
    std::array<char*, 2> arguments{program.data(), nullptr};
    pid_t child = 0;
    check(posix_spawn(&child, program.c_str(), actions.get(), attributes.get(), arguments.data(),
                      environ),
          "posix_spawn");
    inputPipe.closeReadEnd();
    unreadPipe.closeWriteEnd();

    int status = 0;
    checkErrno(waitpid(child, &status, 0), "waitpid");

    ProgramRun run;
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.terminatingSignal = WTERMSIG(status);
    }
    run.standardOutput = capturedOutput.contents();
    run.standardError = capturedError.contents();
    return run;
}
