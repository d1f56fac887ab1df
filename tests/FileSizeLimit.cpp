// Runs a program with a limit on the size of the files it writes, for the end-to-end case where
// only the last write fails:
//   file_size_limit BYTES PROGRAM [ARGUMENT...]
// sets RLIMIT_FSIZE to BYTES and ignores SIGXFSZ, so that a write past the limit fails with "File
// too large" instead of ending the program, then becomes PROGRAM. Both settings pass the exec.
// Built only where POSIX is; the runner itself then needs no code between fork and exec.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sys/resource.h>
#include <unistd.h>

int main(int argc, char** argv) {
    constexpr int fewestArguments = 3;
    if (argc < fewestArguments) {
        std::cerr << "usage: file_size_limit BYTES PROGRAM [ARGUMENT...]\n";
        return 2;
    }
    const auto bytes = static_cast<rlim_t>(std::strtoull(argv[1], nullptr, 10)); // NOLINT: argv.
    const rlimit both{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &both) == -1) {
        std::cerr << "file_size_limit: setrlimit RLIMIT_FSIZE: " << std::strerror(errno) << "\n";
        return 1;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-cstyle-cast): SIG_IGN is a cast in the headers.
    if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) {
        std::cerr << "file_size_limit: signal SIGXFSZ: " << std::strerror(errno) << "\n";
        return 1;
    }
    execv(argv[2], argv + 2); // NOLINT: argv is the C interface.
    std::cerr << "file_size_limit: execv " << argv[2] << ": " << std::strerror(errno) << "\n";
    constexpr int cannotRun = 127;
    return cannotRun;
}
