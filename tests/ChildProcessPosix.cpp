#include "tests/ChildProcess.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

void checkErrno(long result, const char* what) {
    if (result == -1) {
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
    }
}

// Made close-on-exec, so that a child keeps only the descriptors it is handed as 0, 1 and 2.
int closedOnExec(int descriptor) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares fcntl with "...".
    checkErrno(fcntl(descriptor, F_SETFD, FD_CLOEXEC), "fcntl");
    return descriptor;
}

// A descriptor, closed when it goes out of scope unless released or closed before.
class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() { close(); }

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    // Takes over a descriptor that has just been opened.
    void reset(int opened) {
        close();
        descriptor = closedOnExec(opened);
    }
    int get() const { return descriptor; }
    int release() { return std::exchange(descriptor, -1); }
    void close() {
        if (descriptor != -1) {
            ::close(descriptor);
            descriptor = -1;
        }
    }

private:
    int descriptor = -1;
};

struct Pipe {
    Pipe() {
        std::array<int, 2> ends{};
        checkErrno(pipe(ends.data()), "pipe");
        readEnd.reset(ends[0]);
        writeEnd.reset(ends[1]);
    }
    Descriptor readEnd;
    Descriptor writeEnd;
};

void writeAll(int descriptor, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
        checkErrno(count, "write");
        written += static_cast<std::size_t>(count);
    }
}

// A temporary file that the child writes one of its streams to.
class CapturedStream {
public:
    CapturedStream() : file(std::tmpfile()) {
        if (file == nullptr) {
            checkErrno(-1, "tmpfile");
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

// What the child is handed as its standard streams; -1 leaves that descriptor closed.
struct ChildStreams {
    int input = -1;
    int output = -1;
    int error = -1;
    std::uintmax_t fileSizeLimit = 0;
};

// What a child that could not run the program exits with, as a shell does.
constexpr int cannotRun = 127;

// Runs in the child between fork and exec, so it makes only async-signal-safe calls.
[[noreturn]] void becomeProgram(const std::array<char*, 2>& arguments,
                                const ChildStreams& streams) {
    // Each source is first copied above 2, so that placing one stream cannot close or overwrite
    // the source of another.
    std::array<int, 3> sources{streams.input, streams.output, streams.error};
    for (int& source : sources) {
        if (source != -1) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): as in closedOnExec.
            source = fcntl(source, F_DUPFD_CLOEXEC, 3);
        }
    }
    for (int target = 0; target < 3; ++target) {
        const int source = sources.at(static_cast<std::size_t>(target));
        if (source == -1) {
            close(target);
        } else {
            dup2(source, target);
        }
    }
    // The test runner may ignore SIGPIPE, and an ignored signal stays ignored across exec.
    signal(SIGPIPE, SIG_DFL);
    if (streams.fileSizeLimit != 0) {
        const auto bytes = static_cast<rlim_t>(streams.fileSizeLimit);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
    }
    execv(arguments[0], arguments.data());
    _exit(cannotRun);
}

// Starts the program at path without arguments.
int startProgram(const std::string& path, const ChildStreams& streams) {
    std::string program = path;
    const std::array<char*, 2> arguments{program.data(), nullptr};
    const pid_t child = fork();
    checkErrno(child, "fork");
    if (child == 0) {
        becomeProgram(arguments, streams);
    }
    return child;
}

// The child's wait status, or nothing when WNOHANG is among the options and it still runs.
std::optional<int> waitFor(int child, int options) {
    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(child, &status, options);
    } while (ended == -1 && errno == EINTR);
    checkErrno(ended, "waitpid");
    if (ended == 0) {
        return std::nullopt;
    }
    return status;
}

int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Room for a whole transcript in one message, should the program never flush.
constexpr std::size_t largestWrite = 1 << 16;

// How often a watched program's state is looked at while a test waits on it.
constexpr std::chrono::milliseconds pollingInterval(10);

} // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the program, then what it reads.
ProgramRun runProgram(const std::string& path, const std::string& input) {
    return runProgram(path, input, StreamSetup{});
}

std::string asStandardOutputCarries(const std::string& text) {
    return text;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): as above.
ProgramRun runProgram(const std::string& path, const std::string& input, const StreamSetup& setup) {
    ChildStreams streams;
    streams.fileSizeLimit = setup.fileSizeLimit;

    Pipe inputPipe;
    writeAll(inputPipe.writeEnd.get(), input);
    inputPipe.writeEnd.close();
    if (!setup.inputClosed) {
        streams.input = inputPipe.readEnd.get();
    }

    const CapturedStream capturedOutput;
    Pipe unreadPipe;
    Descriptor fullDevice;
    switch (setup.output) {
    case StandardOutput::Captured:
        streams.output = capturedOutput.descriptor();
        break;
    case StandardOutput::Closed:
        break;
    case StandardOutput::PipeWithoutReader:
        unreadPipe.readEnd.close();
        streams.output = unreadPipe.writeEnd.get();
        break;
    case StandardOutput::FullDevice: {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares open with "...".
        const int opened = open("/dev/full", O_WRONLY);
        checkErrno(opened, "open /dev/full");
        fullDevice.reset(opened);
        streams.output = fullDevice.get();
        break;
    }
    }

    const CapturedStream capturedError;
    streams.error = capturedError.descriptor();

    const int child = startProgram(path, streams);
    const int status = *waitFor(child, 0);

    ProgramRun run;
    run.exitCode = exitCodeOf(status);
    if (WIFSIGNALED(status)) {
        run.terminatingSignal = WTERMSIG(status);
    }
    run.standardOutput = capturedOutput.contents();
    run.standardError = capturedError.contents();
    return run;
}

WatchedProgram::WatchedProgram(const std::string& path) {
    Pipe inputPipe;
    std::array<int, 2> sockets{};
    checkErrno(socketpair(AF_UNIX, SOCK_DGRAM, 0, sockets.data()), "socketpair");
    Descriptor ownEnd;
    ownEnd.reset(sockets[0]);
    Descriptor programsEnd;
    programsEnd.reset(sockets[1]);
    const int sendBuffer = static_cast<int>(largestWrite);
    checkErrno(setsockopt(programsEnd.get(), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer),
               "setsockopt");

    ChildStreams streams;
    streams.input = inputPipe.readEnd.get();
    streams.output = programsEnd.get();
    streams.error = STDERR_FILENO;
    child = startProgram(path, streams);
    inputWriteEnd = inputPipe.writeEnd.release();
    outputSocket = ownEnd.release();
}

WatchedProgram::~WatchedProgram() {
    if (!waitStatus) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(inputWriteEnd);
    close(outputSocket);
}

std::optional<std::string> WatchedProgram::nextWrite(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::vector<char> message(largestWrite);
    const auto receive = [&]() -> std::optional<std::string> {
        const ssize_t size = recv(outputSocket, message.data(), message.size(), MSG_DONTWAIT);
        if (size == -1 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return std::nullopt;
        }
        checkErrno(size, "recv");
        return std::string(message.data(), static_cast<std::size_t>(size));
    };
    for (;;) {
        if (auto arrived = receive()) {
            return arrived;
        }
        // Every write the program made is queued before its end can be seen: one look more.
        if (hasEnded() || std::chrono::steady_clock::now() >= deadline) {
            return receive();
        }
        pollfd readable{outputSocket, POLLIN, 0};
        poll(&readable, 1, static_cast<int>(pollingInterval.count()));
    }
}

void WatchedProgram::typeInput(const std::string& text) const {
    writeAll(inputWriteEnd, text);
}

std::optional<int> WatchedProgram::exitCodeWithin(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!hasEnded()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(pollingInterval);
    }
    return exitCodeOf(*waitStatus);
}

bool WatchedProgram::hasEnded() {
    if (!waitStatus) {
        waitStatus = waitFor(child, WNOHANG);
    }
    return waitStatus.has_value();
}
