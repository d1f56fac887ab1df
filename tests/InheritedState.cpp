// Prints what it inherited that the POSIX runner promises a child does not, one line each, "none"
// when there is nothing:
//   inherited_state [untidy]
//   descriptors above 2: ...
//   blocked signals: ...
//   ignored signals: ...
// With "untidy", it first makes itself as untidy as a careless parent leaves a child (descriptors 3
// and 251 open, SIGUSR1 and the first real-time signal blocked, SIGUSR2 and the next real-time
// signal ignored, where the system has real-time signals), so that a test sees the report list
// what is there, from the lowest number it asks about to the highest.
// Built only where POSIX is, for the tests of the POSIX runner.

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// The descriptors that "untidy" leaves open; the tests expect them by number.
constexpr std::array<int, 2> strayDescriptors{3, 251};

// A report that a call failed would be taken for one of nothing inherited: the program stops.
void check(bool succeeded, const char* what) {
    if (!succeeded) {
        std::perror(what);
        std::exit(1); // NOLINT(concurrency-mt-unsafe): one thread.
    }
}

void makeUntidy() {
    for (const int stray : strayDescriptors) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares open with "...".
        const int opened = open("/dev/null", O_RDONLY);
        check(opened != -1, "inherited_state: open /dev/null");
        if (opened != stray) {
            check(dup2(opened, stray) != -1, "inherited_state: dup2");
            close(opened);
        }
    }
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
#ifdef SIGRTMIN
    sigaddset(&blocked, SIGRTMIN);
#endif
    check(sigprocmask(SIG_BLOCK, &blocked, nullptr) == 0, "inherited_state: sigprocmask");
    struct sigaction ignore {};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access,cppcoreguidelines-pro-type-cstyle-cast)
    ignore.sa_handler = SIG_IGN;
    check(sigaction(SIGUSR2, &ignore, nullptr) == 0, "inherited_state: sigaction");
#ifdef SIGRTMIN
    check(sigaction(SIGRTMIN + 1, &ignore, nullptr) == 0, "inherited_state: sigaction");
#endif
}

// Whether this program runs under valgrind, which preloads its core library into every program it
// runs, and keeps the last real-time signal for itself: that one reads as ignored though no parent
// set it so.
bool keptByTheTool(int signalNumber) {
#ifdef SIGRTMAX
    // NOLINTNEXTLINE(concurrency-mt-unsafe): one thread.
    const char* preloaded = std::getenv("LD_PRELOAD");
    return preloaded != nullptr && std::strstr(preloaded, "vgpreload_core") != nullptr &&
           signalNumber == SIGRTMAX;
#else
    static_cast<void>(signalNumber);
    return false;
#endif
}

std::string orNone(const std::string& numbers) {
    return numbers.empty() ? std::string(" none") : numbers;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "untidy") { // NOLINT: argv is the C interface.
        makeUntidy();
    } else if (argc != 1) {
        std::cerr << "usage: inherited_state [untidy]\n";
        return 2;
    }
    // Asked of each number in turn, so that no /dev/fd or /proc is needed; no descriptor is
    // numbered at or above the limit.
    const long limit = sysconf(_SC_OPEN_MAX);
    check(limit != -1, "inherited_state: sysconf");
    std::string descriptors;
    for (long descriptor = 3; descriptor < limit; ++descriptor) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): POSIX declares fcntl with "...".
        if (fcntl(static_cast<int>(descriptor), F_GETFD) != -1) {
            descriptors += " " + std::to_string(descriptor);
        }
    }

    sigset_t blocked;
    check(sigprocmask(SIG_BLOCK, nullptr, &blocked) == 0, "inherited_state: sigprocmask");
    std::string blockedSignals;
    std::string ignoredSignals;
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        if (sigismember(&blocked, signalNumber) == 1) {
            blockedSignals += " " + std::to_string(signalNumber);
        }
        struct sigaction action {};
        if (sigaction(signalNumber, nullptr, &action) == 0 &&
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-cstyle-cast,cppcoreguidelines-pro-type-union-access)
            action.sa_handler == SIG_IGN && !keptByTheTool(signalNumber)) {
            ignoredSignals += " " + std::to_string(signalNumber);
        }
    }
    std::cout << "descriptors above 2:" << orNone(descriptors)
              << "\nblocked signals:" << orNone(blockedSignals)
              << "\nignored signals:" << orNone(ignoredSignals) << "\n";
    return 0;
}
