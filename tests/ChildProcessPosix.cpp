#include "tests/ChildProcessPosix.h"

#include "tests/ChildProcess.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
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

// The environment of the test process, which POSIX declares only as this variable.
// NOLINTNEXTLINE(readability-redundant-declaration,cppcoreguidelines-avoid-non-const-global-variables)
extern "C" char** environ;

namespace {

void checkErrno(long result, const std::string& what) {
    if (result == -1) {
        throw std::runtime_error(what + ": " + std::strerror(errno));
    }
}

// Made close-on-exec, so that no child inherits it unless it is placed as 0, 1 or 2.
int closedOnExec(int descriptor) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares fcntl with "...".
    checkErrno(fcntl(descriptor, F_SETFD, FD_CLOEXEC), "fcntl");
    return descriptor;
}

// A descriptor the runner opened, close-on-exec, closed when it goes out of scope.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int opened) : descriptor(closedOnExec(opened)) {}
    ~Descriptor() { close(); }

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    void reset(int opened) {
        close();
        descriptor = closedOnExec(opened);
    }
    int get() const { return descriptor; }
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

void writeAll(int descriptor, const std::string& text, const char* what) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
        if (count == -1 && errno == EINTR) {
            continue;
        }
        checkErrno(count, what);
        written += static_cast<std::size_t>(count);
    }
}

// A temporary file, already unlinked, that the child writes one of its streams to.
class CapturedFile {
public:
    CapturedFile() {
        std::string name = temporaryDirectory() + "/pizza_party_test.XXXXXX";
        const int created = mkstemp(name.data());
        checkErrno(created, "mkstemp " + name);
        file.reset(created);
        checkErrno(unlink(name.c_str()), "unlink " + name);
    }

    int get() const { return file.get(); }

    std::string contents() const {
        std::string text;
        std::array<char, BUFSIZ> buffer{};
        for (off_t offset = 0;;) {
            const ssize_t count = pread(file.get(), buffer.data(), buffer.size(), offset);
            checkErrno(count, "pread");
            if (count == 0) {
                return text;
            }
            text.append(buffer.data(), static_cast<std::size_t>(count));
            offset += count;
        }
    }

private:
    static std::string temporaryDirectory() {
        // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread.
        const char* directory = std::getenv("TMPDIR");
        return directory != nullptr && *directory != '\0' ? directory : "/tmp";
    }

    Descriptor file;
};

// The test process must see its children's exit statuses: an ignored SIGCHLD (or SA_NOCLDWAIT)
// would have the system discard them. And a write to a child that has gone must fail with EPIPE
// rather than end the test process.
void prepareTestProcess() {
    struct sigaction childAction {};
    checkErrno(sigaction(SIGCHLD, nullptr, &childAction), "sigaction SIGCHLD");
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-cstyle-cast): SIG_IGN is a cast in the headers.
    if (childAction.sa_handler == SIG_IGN || (childAction.sa_flags & SA_NOCLDWAIT) != 0) {
        struct sigaction defaultAction {};
        defaultAction.sa_handler = SIG_DFL; // NOLINT(cppcoreguidelines-pro-type-union-access)
        checkErrno(sigaction(SIGCHLD, &defaultAction, nullptr), "sigaction SIGCHLD");
    }
    struct sigaction ignore {};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access,cppcoreguidelines-pro-type-cstyle-cast)
    ignore.sa_handler = SIG_IGN;
    checkErrno(sigaction(SIGPIPE, &ignore, nullptr), "sigaction SIGPIPE");
}

// The descriptors above 2 that the test process has open: the ones a child must not keep. Nothing
// when the system does not list them; the child then closes every number up to the limit.
std::optional<std::vector<int>> openDescriptorsAbove2() {
    DIR* listing = opendir("/dev/fd");
    if (listing == nullptr) {
        return std::nullopt;
    }
    std::vector<int> open;
    const int ownDescriptor = dirfd(listing);
    while (const dirent* entry = readdir(listing)) { // NOLINT(concurrency-mt-unsafe): one thread.
        const char* name = static_cast<const char*>(entry->d_name);
        char* end = nullptr;
        constexpr int decimal = 10;
        const long number = std::strtol(name, &end, decimal);
        if (end != name && *end == '\0' && number > 2 && number != ownDescriptor) {
            open.push_back(static_cast<int>(number));
        }
    }
    closedir(listing);
    return open;
}

// What the child is handed as its standard streams; -1 leaves that descriptor closed.
struct ChildStreams {
    int input = -1;
    int output = -1;
    int error = -1;
    std::uintmax_t fileSizeLimit = 0;
};

// Everything the child needs, made before fork, so that the child itself only makes system calls.
// It holds pointers into itself, so it stays where it was made.
struct ChildPlan {
    ChildPlan(const Command& command, const ChildStreams& childStreams)
        : streams(childStreams), descriptorLimit(sysconf(_SC_OPEN_MAX)) {
        argumentTexts.push_back(command.path);
        argumentTexts.insert(argumentTexts.end(), command.arguments.begin(),
                             command.arguments.end());
        for (std::string& text : argumentTexts) {
            arguments.push_back(text.data());
        }
        arguments.push_back(nullptr);

        std::vector<std::string> inheritedEnvironment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            inheritedEnvironment.emplace_back(*variable);
        }
        environmentTexts = childEnvironment(inheritedEnvironment, command.leakCheck);
        for (std::string& text : environmentTexts) {
            environment.push_back(text.data());
        }
        environment.push_back(nullptr);
    }
    ~ChildPlan() = default;

    ChildPlan(const ChildPlan&) = delete;
    ChildPlan& operator=(const ChildPlan&) = delete;
    ChildPlan(ChildPlan&&) = delete;
    ChildPlan& operator=(ChildPlan&&) = delete;

    ChildStreams streams;
    std::vector<std::string> argumentTexts;
    std::vector<char*> arguments;
    std::vector<std::string> environmentTexts;
    std::vector<char*> environment;
    // Listed last, just before fork, so that every descriptor the runner opened is in it.
    std::optional<std::vector<int>> inherited;
    long descriptorLimit;
};

// What a child that could not run the program exits with, as a shell does.
constexpr int cannotRun = 127;

// Between fork and exec: writes which call failed, and why, to the test's report pipe, then ends.
[[noreturn]] void failInChild(int report, const char* call) {
    const int cause = errno;
    const char* reason = std::strerror(cause);
    for (const char* part : {call, ": ", reason, "\n"}) {
        // Nothing is left to tell if the report itself cannot be written.
        if (write(report, part, std::strlen(part)) == -1) {
            break;
        }
    }
    _exit(cannotRun);
}

// The steps of the child between fork and exec. They make only system calls, each checked, and
// report a failure through the report pipe.

// Places the streams as 0, 1 and 2. Every descriptor the child still needs is first copied above
// 2, so that placing one stream cannot close or overwrite the source of another, nor the report
// pipe. Returns where the report pipe now is.
int placeStreams(const ChildStreams& streams, int report) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares fcntl with "...".
    const int movedReport = fcntl(report, F_DUPFD_CLOEXEC, 3);
    if (movedReport == -1) {
        failInChild(report, "fcntl F_DUPFD_CLOEXEC");
    }
    std::array<int, 3> sources{streams.input, streams.output, streams.error};
    for (int& source : sources) {
        if (source != -1) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): as above.
            source = fcntl(source, F_DUPFD_CLOEXEC, 3);
            if (source == -1) {
                failInChild(movedReport, "fcntl F_DUPFD_CLOEXEC");
            }
        }
    }
    for (int target = 0; target < 3; ++target) {
        const int source = sources.at(static_cast<std::size_t>(target));
        if (source == -1) {
            if (close(target) == -1 && errno != EBADF) {
                failInChild(movedReport, "close");
            }
        } else if (dup2(source, target) == -1) {
            failInChild(movedReport, "dup2");
        }
    }
    return movedReport;
}

// Whatever the test process inherited or opened stays behind: only 0, 1 and 2 pass the exec.
void closeInherited(const ChildPlan& plan, int report) {
    const auto closeOne = [report](int descriptor) {
        if (descriptor != report && close(descriptor) == -1 && errno != EBADF) {
            failInChild(report, "close");
        }
    };
    if (plan.inherited) {
        for (const int descriptor : *plan.inherited) {
            closeOne(descriptor);
        }
    } else {
        for (int descriptor = 3; descriptor < plan.descriptorLimit; ++descriptor) {
            closeOne(descriptor);
        }
    }
}

// A blocked or ignored signal stays so across exec: the program starts with neither.
void resetSignals(int report) {
    sigset_t nothing;
    sigemptyset(&nothing);
    if (sigprocmask(SIG_SETMASK, &nothing, nullptr) == -1) {
        failInChild(report, "sigprocmask");
    }
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL; // NOLINT(cppcoreguidelines-pro-type-union-access)
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        // SIGKILL, SIGSTOP and the signals a C library keeps for itself refuse with EINVAL.
        if (sigaction(signalNumber, &defaultAction, nullptr) == -1 && errno != EINVAL) {
            failInChild(report, "sigaction");
        }
    }
}

void limitFileSize(const ChildStreams& streams, int report) {
    const auto bytes = static_cast<rlim_t>(streams.fileSizeLimit);
    const rlimit both{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &both) == -1) {
        failInChild(report, "setrlimit RLIMIT_FSIZE");
    }
    struct sigaction ignore {};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access,cppcoreguidelines-pro-type-cstyle-cast)
    ignore.sa_handler = SIG_IGN;
    if (sigaction(SIGXFSZ, &ignore, nullptr) == -1) {
        failInChild(report, "sigaction SIGXFSZ");
    }
}

[[noreturn]] void becomeProgram(const ChildPlan& plan, int report) {
    const int movedReport = placeStreams(plan.streams, report);
    closeInherited(plan, movedReport);
    resetSignals(movedReport);
    if (plan.streams.fileSizeLimit != 0) {
        limitFileSize(plan.streams, movedReport);
    }
    execve(plan.arguments.front(), plan.arguments.data(), plan.environment.data());
    failInChild(movedReport, "execve");
}

// How often the child's state is looked at while the test waits on it.
constexpr std::chrono::milliseconds pollingInterval(10);

// One started program, killed and reaped by the destructor if it still runs.
class Child {
public:
    Child(const Command& command, const ChildStreams& streams, std::chrono::milliseconds guard)
        : path(command.path) {
        prepareTestProcess();
        Pipe report;
        ChildPlan plan(command, streams);
        plan.inherited = openDescriptorsAbove2();
        id = fork(); // NOLINT(cppcoreguidelines-prefer-member-initializer): after the plan.
        checkErrno(id, "fork");
        if (id == 0) {
            becomeProgram(plan, report.writeEnd.get());
        }
        report.writeEnd.close();
        const std::string failure = readReport(report.readEnd.get(), guard);
        if (!failure.empty()) {
            waitWithin(guard);
            throw std::runtime_error("cannot start " + path + ": " + failure);
        }
    }

    ~Child() {
        if (!status) {
            kill(id, SIGKILL);
            try {
                waitWithin(hangGuard);
            } catch (const std::runtime_error&) {
                // A destructor can only give up: the test has already failed.
            }
        }
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child(Child&&) = delete;
    Child& operator=(Child&&) = delete;

    // Whether the program has ended; reaps it if so.
    bool hasEnded() {
        if (!status) {
            int reaped = 0;
            pid_t ended = 0;
            do {
                ended = waitpid(id, &reaped, WNOHANG);
            } while (ended == -1 && errno == EINTR);
            checkErrno(ended, "waitpid");
            if (ended != 0) {
                status = reaped;
            }
        }
        return status.has_value();
    }

    // The wait status once the program has ended, or nothing while it still runs after bound.
    std::optional<int> waitWithin(std::chrono::milliseconds bound) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (!hasEnded()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(pollingInterval);
        }
        return status;
    }

    // The wait status, within the guard; after it, the program is killed and reaped, and this
    // throws.
    int statusWithin(std::chrono::milliseconds guard) {
        if (const std::optional<int> ended = waitWithin(guard)) {
            return *ended;
        }
        killAndThrow(path + " still ran after the guard of " + asSeconds(guard));
    }

    [[noreturn]] void killAndThrow(const std::string& what) {
        checkErrno(kill(id, SIGKILL), "kill");
        if (!waitWithin(hangGuard)) {
            throw std::runtime_error(what + "; it was killed, but never ended");
        }
        throw std::runtime_error(what + "; it was killed and reaped");
    }

private:
    // The child's report: empty once exec has closed the pipe, a line when setup failed.
    std::string readReport(int readEnd, std::chrono::milliseconds guard) {
        const auto deadline = std::chrono::steady_clock::now() + guard;
        std::string text;
        constexpr std::size_t longestReport = 256;
        std::array<char, longestReport> buffer{};
        for (;;) {
            pollfd readable{readEnd, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            const int ready =
                poll(&readable, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
            if (ready == -1 && errno == EINTR) {
                continue;
            }
            checkErrno(ready, "poll");
            if (ready == 0) {
                killAndThrow(path + " neither started nor failed within the guard of " +
                             asSeconds(guard));
            }
            const ssize_t count = read(readEnd, buffer.data(), buffer.size());
            if (count == -1 && errno == EINTR) {
                continue;
            }
            checkErrno(count, "read");
            if (count == 0) {
                while (!text.empty() && text.back() == '\n') {
                    text.pop_back();
                }
                return text;
            }
            text.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }

    std::string path;
    pid_t id = -1;
    std::optional<int> status;
};

int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Room for a whole transcript in one message, should the program never flush.
constexpr int largestWrite = 1 << 16;
// Room for every message of a transcript at once, with the system's own bookkeeping for each. On
// BSD kernels (macOS among them) a datagram sent to a full receive buffer fails with ENOBUFS
// instead of waiting, and the default receive space is a few KB, less than a transcript; Linux
// makes the sender wait instead, whatever this says.
constexpr int receiveSpace = 1 << 16;

} // namespace

ProgramRun runProgram(const Command& command, const std::string& input, const RunSetup& setup) {
    return runProgram(command, input, setup, OutputSetup{});
}

std::string asStandardOutputCarries(const std::string& text) {
    return text;
}

ProgramRun runProgram(const Command& command, const std::string& input, const RunSetup& setup,
                      const OutputSetup& output) {
    ChildStreams streams;
    streams.fileSizeLimit = output.fileSizeLimit;

    // The input fits in the pipe, so the whole of it is written before the program starts.
    Pipe inputPipe;
    writeAll(inputPipe.writeEnd.get(), input, "write to the program's input");
    inputPipe.writeEnd.close();
    if (!setup.inputClosed) {
        streams.input = inputPipe.readEnd.get();
    }

    const CapturedFile capturedOutput;
    Pipe unreadPipe;
    Descriptor fullDevice;
    switch (output.output) {
    case StandardOutput::Captured:
        streams.output = capturedOutput.get();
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

    const CapturedFile capturedError;
    streams.error = capturedError.get();

    Child child(command, streams, setup.guard);
    const int status = child.statusWithin(setup.guard);

    ProgramRun run;
    run.exitCode = exitCodeOf(status);
    if (WIFSIGNALED(status)) {
        run.terminatingSignal = WTERMSIG(status);
    }
    run.standardOutput = capturedOutput.contents();
    run.standardError = capturedError.contents();
    return run;
}

bool hasFullDevice() {
    return access("/dev/full", W_OK) == 0;
}

std::string inheritedState() {
    std::string state = "descriptors above 2:";
    const std::optional<std::vector<int>> open = openDescriptorsAbove2();
    if (!open) {
        return "descriptors above 2: cannot list /dev/fd\n";
    }
    for (const int descriptor : *open) {
        state += " " + std::to_string(descriptor);
    }
    state += open->empty() ? " none\n" : "\n";

    sigset_t blocked;
    checkErrno(sigprocmask(SIG_BLOCK, nullptr, &blocked), "sigprocmask");
    std::string blockedSignals;
    std::string ignoredSignals;
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        if (sigismember(&blocked, signalNumber) == 1) {
            blockedSignals += " " + std::to_string(signalNumber);
        }
        struct sigaction action {};
        if (sigaction(signalNumber, nullptr, &action) == 0 &&
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-cstyle-cast,cppcoreguidelines-pro-type-union-access)
            action.sa_handler == SIG_IGN) {
            ignoredSignals += " " + std::to_string(signalNumber);
        }
    }
    state += "blocked signals:" + (blockedSignals.empty() ? " none" : blockedSignals) + "\n";
    state += "ignored signals:" + (ignoredSignals.empty() ? " none" : ignoredSignals) + "\n";
    return state;
}

struct WatchedProgram::State {
    Pipe input;
    Descriptor outputSocket;
    Descriptor programsSocket;
    CapturedFile error;
    std::optional<Child> child;
};

WatchedProgram::WatchedProgram(const Command& command) : state(std::make_unique<State>()) {
    std::array<int, 2> sockets{};
    checkErrno(socketpair(AF_UNIX, SOCK_DGRAM, 0, sockets.data()), "socketpair");
    state->outputSocket.reset(sockets[0]);
    state->programsSocket.reset(sockets[1]);
    checkErrno(setsockopt(state->programsSocket.get(), SOL_SOCKET, SO_SNDBUF, &largestWrite,
                          sizeof largestWrite),
               "setsockopt SO_SNDBUF");
    checkErrno(setsockopt(state->outputSocket.get(), SOL_SOCKET, SO_RCVBUF, &receiveSpace,
                          sizeof receiveSpace),
               "setsockopt SO_RCVBUF");
    int granted = 0;
    socklen_t size = sizeof granted;
    checkErrno(getsockopt(state->outputSocket.get(), SOL_SOCKET, SO_RCVBUF, &granted, &size),
               "getsockopt SO_RCVBUF");
    if (granted < receiveSpace) {
        throw std::runtime_error("the system grants the watching socket only " +
                                 std::to_string(granted) + " bytes of receive space");
    }

    ChildStreams streams;
    streams.input = state->input.readEnd.get();
    streams.output = state->programsSocket.get();
    streams.error = state->error.get();
    state->child.emplace(command, streams, hangGuard);
    state->input.readEnd.close();
    state->programsSocket.close();
}

WatchedProgram::~WatchedProgram() = default;

std::optional<std::string> WatchedProgram::nextWrite(std::chrono::milliseconds guard) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    std::vector<char> message(largestWrite);
    const auto receive = [&]() -> std::optional<std::string> {
        const ssize_t size =
            recv(state->outputSocket.get(), message.data(), message.size(), MSG_DONTWAIT);
        if (size == -1 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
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
        if (state->child->hasEnded()) {
            return receive();
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            state->child->killAndThrow("no write and no end of the program within the guard of " +
                                       asSeconds(guard));
        }
        pollfd readable{state->outputSocket.get(), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(pollingInterval.count()));
    }
}

void WatchedProgram::typeInput(const std::string& text) const {
    writeAll(state->input.writeEnd.get(), text, "type into the program's input");
}

std::optional<int> WatchedProgram::exitCodeWithin(std::chrono::milliseconds bound) {
    if (const std::optional<int> status = state->child->waitWithin(bound)) {
        return exitCodeOf(*status);
    }
    return std::nullopt;
}

int WatchedProgram::exitCode(std::chrono::milliseconds guard) {
    return exitCodeOf(state->child->statusWithin(guard));
}

std::string WatchedProgram::standardError() const {
    return state->error.contents();
}
