#include "tests/ChildProcessPosix.h"

#include "tests/ChildProcess.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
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

std::string withReason(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

void checkErrno(long result, const std::string& what) {
    if (result == -1) {
        throw std::runtime_error(withReason(what, errno));
    }
}

// For the calls that return an error number instead of setting errno.
void checkReturned(int error, const std::string& what) {
    if (error != 0) {
        throw std::runtime_error(withReason(what, error));
    }
}

// A descriptor the runner made, close-on-exec from its creation, closed when it goes out of scope.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int made) : descriptor(made) {}
    ~Descriptor() { close(); }

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    void reset(int made) {
        close();
        descriptor = made;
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

// Where the spawn attributes have POSIX_SPAWN_CLOEXEC_DEFAULT (macOS, which has neither pipe2 nor
// SOCK_CLOEXEC), every spawn closes whatever it does not place, so a descriptor made close-on-exec
// a call later cannot leak into a child of the runner.
#ifdef POSIX_SPAWN_CLOEXEC_DEFAULT
void madeCloseOnExec(const std::array<int, 2>& ends) {
    for (const int end : ends) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares fcntl with "...".
        checkErrno(fcntl(end, F_SETFD, FD_CLOEXEC), "fcntl F_SETFD");
    }
}
#endif

struct Pipe {
    Pipe() {
        std::array<int, 2> ends{};
#ifdef POSIX_SPAWN_CLOEXEC_DEFAULT
        checkErrno(pipe(ends.data()), "pipe");
        madeCloseOnExec(ends);
#else
        checkErrno(pipe2(ends.data(), O_CLOEXEC), "pipe2");
#endif
        readEnd.reset(ends[0]);
        writeEnd.reset(ends[1]);
    }
    Descriptor readEnd;
    Descriptor writeEnd;
};

// Two connected sockets of datagrams: the program writes into one, the test reads each write from
// the other.
struct DatagramSocketPair {
    DatagramSocketPair() {
        std::array<int, 2> ends{};
#ifdef POSIX_SPAWN_CLOEXEC_DEFAULT
        checkErrno(socketpair(AF_UNIX, SOCK_DGRAM, 0, ends.data()), "socketpair");
        madeCloseOnExec(ends);
#else
        checkErrno(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, ends.data()), "socketpair");
#endif
        watchingEnd.reset(ends[0]);
        programsEnd.reset(ends[1]);
    }
    Descriptor watchingEnd;
    Descriptor programsEnd;
};

// Makes every write to the descriptor return at once, written or not, instead of waiting for room.
void neverWaitToWrite(const Descriptor& writeEnd) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares fcntl with "...".
    checkErrno(fcntl(writeEnd.get(), F_SETFL, O_NONBLOCK), "fcntl F_SETFL");
}

// Writes text into a descriptor that never waits to write, from the byte after written on, until
// all of it is written or the pipe is full; returns how much of text is written then.
std::size_t writeWithoutWaiting(const Descriptor& writeEnd, const std::string& text,
                                std::size_t written) {
    while (written < text.size()) {
        const ssize_t count = write(writeEnd.get(), text.data() + written, text.size() - written);
        if (count == -1 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return written;
        }
        if (count == -1 && errno == EINTR) {
            continue;
        }
        checkErrno(count, "write to the program's input");
        written += static_cast<std::size_t>(count);
    }
    return written;
}

// The whole input goes into the pipe before the program starts, so that no write waits on the
// program; input that the pipe cannot hold is refused instead of left to block.
void fillWithoutWaiting(const Descriptor& writeEnd, const std::string& input) {
    neverWaitToWrite(writeEnd);
    if (writeWithoutWaiting(writeEnd, input, 0) < input.size()) {
        throw std::runtime_error(inputPipeTooSmall(input.size()));
    }
}

// A temporary file that the child writes one of its streams to. Its name is gone as soon as it is
// made, so that nothing is left behind however the run ends.
class CapturedFile {
public:
    CapturedFile() {
        const std::string pattern = temporaryDirectory() + "/pizza_party_test.XXXXXX";
        std::string name = pattern;
        const int created = mkostemp(name.data(), O_CLOEXEC);
        checkErrno(created, "mkostemp " + pattern);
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

// What the child is handed as its standard streams; -1 leaves that descriptor closed.
struct ChildStreams {
    int input = -1;
    int output = -1;
    int error = -1;
};

// The child's streams as posix_spawn's file actions: each of 0, 1 and 2 is the runner's descriptor
// for it, or closed. Then every descriptor above 2 is closed, whatever the test process left open.
class FileActions {
public:
    explicit FileActions(const ChildStreams& streams) {
        checkReturned(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
        try {
            const std::array<int, 3> sources{streams.input, streams.output, streams.error};
            for (int target = 0; target < 3; ++target) {
                const int source = sources.at(static_cast<std::size_t>(target));
                checkReturned(source == -1
                                  ? posix_spawn_file_actions_addclose(&actions, target)
                                  : posix_spawn_file_actions_adddup2(&actions, source, target),
                              "posix_spawn_file_actions_add");
            }
#ifndef POSIX_SPAWN_CLOEXEC_DEFAULT
            constexpr int firstAbove = 3;
            checkReturned(posix_spawn_file_actions_addclosefrom_np(&actions, firstAbove),
                          "posix_spawn_file_actions_addclosefrom_np");
#endif
        } catch (...) {
            posix_spawn_file_actions_destroy(&actions);
            throw;
        }
    }
    ~FileActions() {
        posix_spawn_file_actions_destroy(&actions);
    }

    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    FileActions(FileActions&&) = delete;
    FileActions& operator=(FileActions&&) = delete;

    const posix_spawn_file_actions_t* get() const {
        return &actions;
    }

private:
    posix_spawn_file_actions_t actions{};
};

// A blocked or ignored signal stays so across exec: the child starts with an empty mask and every
// signal at its default.
class CleanSignals {
public:
    CleanSignals() {
        checkReturned(posix_spawnattr_init(&attributes), "posix_spawnattr_init");
        try {
            sigset_t none;
            sigemptyset(&none);
            checkReturned(posix_spawnattr_setsigmask(&attributes, &none),
                          "posix_spawnattr_setsigmask");
            sigset_t all;
            sigfillset(&all);
            // The two whose dispositions cannot be changed.
            sigdelset(&all, SIGKILL);
            sigdelset(&all, SIGSTOP);
            checkReturned(posix_spawnattr_setsigdefault(&attributes, &all),
                          "posix_spawnattr_setsigdefault");
            int flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_CLOEXEC_DEFAULT
            flags |= POSIX_SPAWN_CLOEXEC_DEFAULT;
#endif
            checkReturned(posix_spawnattr_setflags(&attributes, static_cast<short>(flags)),
                          "posix_spawnattr_setflags");
        } catch (...) {
            posix_spawnattr_destroy(&attributes);
            throw;
        }
    }
    ~CleanSignals() {
        posix_spawnattr_destroy(&attributes);
    }

    CleanSignals(const CleanSignals&) = delete;
    CleanSignals& operator=(const CleanSignals&) = delete;
    CleanSignals(CleanSignals&&) = delete;
    CleanSignals& operator=(CleanSignals&&) = delete;

    const posix_spawnattr_t* get() const {
        return &attributes;
    }

private:
    posix_spawnattr_t attributes{};
};

// The C strings exec takes, pointing into texts, ended by a null pointer.
std::vector<char*> pointersInto(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Whether this process runs under valgrind, which preloads its core library into every program it
// runs.
bool underValgrind() {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread.
    const char* preloaded = std::getenv("LD_PRELOAD");
    return preloaded != nullptr && std::strstr(preloaded, "vgpreload_core") != nullptr;
}

// How often the child's state is looked at while the test waits on it.
constexpr std::chrono::milliseconds pollingInterval(10);

using Deadline = std::chrono::steady_clock::time_point;

// One started program, killed and reaped by the destructor if it still runs.
class Child {
public:
    // Returns once the program runs; posix_spawn itself reports an exec that failed, and reaps
    // what it started for it.
    Child(const Command& command, const ChildStreams& streams) : path(command.path) {
        std::vector<std::string> argumentTexts{command.path};
        argumentTexts.insert(argumentTexts.end(), command.arguments.begin(),
                             command.arguments.end());
        std::vector<std::string> inherited;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            inherited.emplace_back(*variable);
        }
        std::vector<std::string> environmentTexts = childEnvironment(inherited, command.leakCheck);
        const std::vector<char*> arguments = pointersInto(argumentTexts);
        const std::vector<char*> environment = pointersInto(environmentTexts);
        const FileActions actions(streams);
        const CleanSignals signals;
        const int failure = posix_spawn(&id, path.c_str(), actions.get(), signals.get(),
                                        arguments.data(), environment.data());
        if (failure != 0) {
            throw std::runtime_error("cannot start " + path + ": " +
                                     withReason("posix_spawn", failure));
        }
    }

    ~Child() {
        if (!status) {
            kill(id, SIGKILL);
            reapKilled();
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

    // The wait status once the program has ended, or nothing while it still runs at the deadline.
    std::optional<int> waitUntil(Deadline deadline) {
        while (!hasEnded()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(pollingInterval);
        }
        return status;
    }

    // The wait status, by the deadline of the guard; after it, the program is killed and reaped,
    // and this throws.
    int statusBy(Deadline deadline, std::chrono::milliseconds guard) {
        if (const std::optional<int> ended = waitUntil(deadline)) {
            return *ended;
        }
        killAndThrow(path + " still ran after the guard of " + asSeconds(guard));
    }

    [[noreturn]] void killAndThrow(const std::string& what) {
        checkErrno(kill(id, SIGKILL), "kill");
        reapKilled();
        throw std::runtime_error(what + "; it was killed and reaped; " + slowMachineRemedy());
    }

private:
    // No program can refuse SIGKILL: the wait after it is the system's alone.
    void reapKilled() {
        int reaped = 0;
        while (waitpid(id, &reaped, 0) == -1 && errno == EINTR) {
        }
        status = reaped;
    }

    std::string path;
    pid_t id = -1;
    std::optional<int> status;
};

int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The name POSIX gives a signal that can end a program, or nothing for one it names not.
std::optional<std::string> signalName(int signalNumber) {
    constexpr std::array<std::pair<int, const char*>, 20> names{{
        {SIGABRT, "SIGABRT"}, {SIGALRM, "SIGALRM"},     {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
        {SIGHUP, "SIGHUP"},   {SIGILL, "SIGILL"},       {SIGINT, "SIGINT"},   {SIGKILL, "SIGKILL"},
        {SIGPIPE, "SIGPIPE"}, {SIGPROF, "SIGPROF"},     {SIGQUIT, "SIGQUIT"}, {SIGSEGV, "SIGSEGV"},
        {SIGSYS, "SIGSYS"},   {SIGTERM, "SIGTERM"},     {SIGTRAP, "SIGTRAP"}, {SIGUSR1, "SIGUSR1"},
        {SIGUSR2, "SIGUSR2"}, {SIGVTALRM, "SIGVTALRM"}, {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"},
    }};
    for (const auto& [number, name] : names) {
        if (number == signalNumber) {
            return name;
        }
    }
    return std::nullopt;
}

std::string killedBy(int signalNumber) {
    const std::optional<std::string> name = signalName(signalNumber);
    return "killed by signal " + std::to_string(signalNumber) + (name ? " (" + *name + ")" : "");
}

std::string howStatusEnded(int status) {
    return WIFSIGNALED(status) ? killedBy(WTERMSIG(status)) : exitedWith(WEXITSTATUS(status));
}

// Room for a whole transcript in one message, should the program never flush.
constexpr int largestWrite = 1 << 16;
// Room for every message of a transcript at once, with the system's own bookkeeping for each. On
// BSD kernels (macOS among them) a datagram sent to a full receive buffer fails with ENOBUFS
// instead of waiting, and the default receive space is a few KB, less than a transcript; Linux
// makes the sender wait instead, whatever this says.
constexpr int receiveSpace = 1 << 16;

// For a message: the text a test typed, up to a line's worth of it.
std::string typed(const std::string& text) {
    constexpr std::size_t shown = 20;
    return "the " + std::to_string(text.size()) + " bytes typed, \"" + text.substr(0, shown) +
           (text.size() > shown ? "...\"" : "\"");
}

} // namespace

ProgramRun runProgram(const Command& command, const std::string& input, const RunSetup& setup) {
    return runProgram(command, input, setup, StandardOutput::Captured);
}

std::string howItEnded(const ProgramRun& run) {
    return run.terminatingSignal != 0 ? killedBy(run.terminatingSignal) : exitedWith(run.exitCode);
}

std::string asStandardOutputCarries(const std::string& text) {
    return text;
}

std::optional<std::string> whyStartFailuresGoUnseen() {
    if (underValgrind()) {
        return "valgrind runs posix_spawn's child as a plain fork, so an exec's error never "
               "reaches the runner";
    }
    return std::nullopt;
}

ProgramRun runProgram(const Command& command, const std::string& input, const RunSetup& setup,
                      StandardOutput output) {
    const std::chrono::milliseconds guard = scaledGuard(setup.guard);
    ChildStreams streams;

    Pipe inputPipe;
    fillWithoutWaiting(inputPipe.writeEnd, input);
    inputPipe.writeEnd.close();
    if (!setup.inputClosed) {
        streams.input = inputPipe.readEnd.get();
    }

    const CapturedFile capturedOutput;
    Pipe unreadPipe;
    Descriptor fullDevice;
    switch (output) {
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
        const int opened = open("/dev/full", O_WRONLY | O_CLOEXEC);
        checkErrno(opened, "open /dev/full");
        fullDevice.reset(opened);
        streams.output = fullDevice.get();
        break;
    }
    }

    const CapturedFile capturedError;
    streams.error = capturedError.get();

    Child child(command, streams);
    const int status = child.statusBy(std::chrono::steady_clock::now() + guard, guard);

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

bool fullDeviceIsPromised() {
#ifdef __linux__
    return true;
#else
    return false;
#endif
}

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

struct WatchedProgram::State {
    Pipe input;
    DatagramSocketPair sockets;
    CapturedFile error;
    // Declared after its descriptors, so that the program is killed and reaped before they close.
    std::optional<Child> child;
    std::chrono::milliseconds guard{};
    Deadline deadline;
};

WatchedProgram::WatchedProgram(const Command& command, std::chrono::milliseconds guard)
    : state(std::make_unique<State>()) {
    state->guard = scaledGuard(guard);
    const Descriptor& outputSocket = state->sockets.watchingEnd;
    Descriptor& programsSocket = state->sockets.programsEnd;
    checkErrno(
        setsockopt(programsSocket.get(), SOL_SOCKET, SO_SNDBUF, &largestWrite, sizeof largestWrite),
        "setsockopt SO_SNDBUF");
    checkErrno(
        setsockopt(outputSocket.get(), SOL_SOCKET, SO_RCVBUF, &receiveSpace, sizeof receiveSpace),
        "setsockopt SO_RCVBUF");
    int granted = 0;
    socklen_t size = sizeof granted;
    checkErrno(getsockopt(outputSocket.get(), SOL_SOCKET, SO_RCVBUF, &granted, &size),
               "getsockopt SO_RCVBUF");
    if (granted < receiveSpace) {
        throw std::runtime_error("the system grants the watching socket only " +
                                 std::to_string(granted) + " bytes of receive space");
    }

    ChildStreams streams;
    streams.input = state->input.readEnd.get();
    streams.output = programsSocket.get();
    streams.error = state->error.get();
    state->child.emplace(command, streams);
    state->deadline = std::chrono::steady_clock::now() + state->guard;
    state->input.readEnd.close();
    programsSocket.close();
    neverWaitToWrite(state->input.writeEnd);
}

WatchedProgram::~WatchedProgram() = default;

std::optional<std::string> WatchedProgram::nextWrite() {
    const int outputSocket = state->sockets.watchingEnd.get();
    std::vector<char> message(largestWrite);
    const auto receive = [&]() -> std::optional<std::string> {
        const ssize_t size = recv(outputSocket, message.data(), message.size(), MSG_DONTWAIT);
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
        if (std::chrono::steady_clock::now() >= state->deadline) {
            state->child->killAndThrow("no write and no end of the program within the guard of " +
                                       asSeconds(state->guard));
        }
        pollfd readable{outputSocket, POLLIN, 0};
        poll(&readable, 1, static_cast<int>(pollingInterval.count()));
    }
}

void WatchedProgram::typeInput(const std::string& text) {
    const Descriptor& input = state->input.writeEnd;
    for (std::size_t written = writeWithoutWaiting(input, text, 0); written < text.size();
         written = writeWithoutWaiting(input, text, written)) {
        // The pipe is full: wait for the program to read, or to end, which makes the next write
        // fail, up to the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            state->deadline - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds::zero()) {
            state->child->killAndThrow("the program read too little of " + typed(text) +
                                       " within the guard of " + asSeconds(state->guard) + ": " +
                                       std::to_string(written) + " bytes written");
        }
        pollfd writable{input.get(), POLLOUT, 0};
        poll(&writable, 1, static_cast<int>(left.count()));
    }
}

std::optional<std::string> WatchedProgram::howItEndedWithin(std::chrono::milliseconds bound) {
    if (const std::optional<int> status =
            state->child->waitUntil(std::chrono::steady_clock::now() + bound)) {
        return howStatusEnded(*status);
    }
    return std::nullopt;
}

std::string WatchedProgram::howItEnded() {
    return howStatusEnded(state->child->statusBy(state->deadline, state->guard));
}

std::string WatchedProgram::standardError() const {
    return state->error.contents();
}
