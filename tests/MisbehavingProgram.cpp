// A program that misbehaves on request, built only for the tests of the process runner. Its one
// argument says how:
//   hang         writes a line, then never ends
//   end-early    writes part of a line and exits 3 without waiting for input
//   complain     writes a line to standard error and exits 0
//   terminate    writes a line, then ends by SIGTERM
//   crash        writes a line, then ends by SIGSEGV, as a program that crashes does
//   exit-as-access-violation
//                exits with the status an access violation leaves a Windows program, 0xC0000005
//   read-input   reads its standard input to the end and says how many bytes came, and whether
//                the end was end of input or a failed read (as with no standard input at all)
//   read-numbered-lines
//                reads the lines 1, 2, 3 and so on up to a line "end", and says how many came in
//                order, or the first that was out of order
//   write-and-wait TEXT...
//                writes each TEXT as one write, then waits for one character of input
//   environment NAME...
//                writes NAME=VALUE, or NAME unset, for each NAME in its environment

#include <array>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace {

void readInput() {
    std::size_t bytes = 0;
    std::array<char, BUFSIZ> buffer{};
    for (std::size_t count = 0; (count = std::fread(buffer.data(), 1, buffer.size(), stdin)) > 0;) {
        bytes += count;
    }
    std::cout << "read " << bytes << " bytes, then "
              << (std::ferror(stdin) != 0 ? "a failed read" : "end of input") << "\n";
}

void readNumberedLines() {
    std::size_t expected = 1;
    for (std::string line; std::getline(std::cin, line) && line != "end"; ++expected) {
        if (line != std::to_string(expected)) {
            std::cout << "line " << expected << " is \"" << line << "\"\n";
            return;
        }
    }
    std::cout << "read " << expected - 1 << " numbered lines in order, then "
              << (std::cin ? "end" : "end of input") << "\n";
}

} // namespace

int main(int argc, char** argv) {
    const std::string misbehaviour = argc == 2 ? argv[1] : ""; // NOLINT: argv is the C interface.
    if (misbehaviour == "hang") {
        std::cout << "hanging\n" << std::flush;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::hours(1));
        }
    }
    if (misbehaviour == "end-early") {
        std::cout << "part of a li" << std::flush;
        constexpr int endedEarly = 3;
        return endedEarly;
    }
    if (misbehaviour == "complain") {
        std::cerr << "a complaint\n";
        return 0;
    }
    if (misbehaviour == "terminate") {
        std::cout << "terminating\n" << std::flush;
        std::raise(SIGTERM);
        return 0;
    }
    if (misbehaviour == "crash") {
        std::cout << "crashing\n" << std::flush;
        // At its default, as a sanitizer's handler would report the signal and exit instead.
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
        return 0;
    }
    if (misbehaviour == "exit-as-access-violation") {
        // 0xC0000005 as a 32-bit int.
        constexpr int accessViolation = -1073741819;
        return accessViolation;
    }
    if (misbehaviour == "read-numbered-lines") {
        readNumberedLines();
        return 0;
    }
    if (misbehaviour == "read-input") {
        readInput();
        return 0;
    }
    if (argc > 2 && std::string(argv[1]) == "write-and-wait") { // NOLINT: as above.
        for (int index = 2; index < argc; ++index) {
            std::cout << argv[index] << std::flush; // NOLINT: as above.
        }
        std::cin.get();
        return 0;
    }
    if (argc > 2 && std::string(argv[1]) == "environment") { // NOLINT: as above.
        for (int index = 2; index < argc; ++index) {
            const std::string name = argv[index]; // NOLINT: as above.
            // NOLINTNEXTLINE(concurrency-mt-unsafe): one thread.
            const char* value = std::getenv(name.c_str());
            std::cout << name << (value != nullptr ? "=" + std::string(value) : " unset") << "\n";
        }
        return 0;
    }
    std::cerr << "usage: misbehaving_program hang|end-early|complain|terminate|crash|"
                 "exit-as-access-violation|read-input|read-numbered-lines|write-and-wait TEXT...|"
                 "environment NAME...\n";
    return 2;
}
