#include "tests/ChildProcess.h"

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

int timeoutMultiplier(const char* value) {
    if (value == nullptr || *value == '\0') {
        return 1;
    }
    // The rule of cmake/TimeoutMultiplier.cmake: 1 to 1000, without leading zeros.
    const std::string text = value;
    constexpr std::size_t mostDigits = 4;
    constexpr int largest = 1000;
    const bool wellFormed = text.size() <= mostDigits && text.front() != '0' &&
                            text.find_first_not_of("0123456789") == std::string::npos;
    const int multiplier = wellFormed ? std::stoi(text) : 0;
    if (multiplier < 1 || multiplier > largest) {
        throw std::runtime_error(std::string(timeoutMultiplierVariable) +
                                 " must be a whole number from 1 to 1000, written without leading "
                                 "zeros, not \"" +
                                 text + "\"");
    }
    return multiplier;
}

std::chrono::milliseconds scaledGuard(std::chrono::milliseconds guard) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread.
    return guard * timeoutMultiplier(std::getenv(timeoutMultiplierVariable));
}

std::string slowMachineRemedy() {
    return std::string("if the machine is only slow, configure the build again with ") +
           timeoutMultiplierVariable + " set higher (see HACKING.md)";
}

std::string exitedWith(int exitCode) {
    return "exit code " + std::to_string(exitCode);
}

std::vector<std::string> childEnvironment(const std::vector<std::string>& inherited,
                                          LeakCheck leakCheck) {
    const std::string asanOptionsName = "ASAN_OPTIONS=";
    std::vector<std::string> environment;
    std::string asanOptions;
    for (const std::string& variable : inherited) {
        if (variable.compare(0, asanOptionsName.size(), asanOptionsName) == 0) {
            asanOptions = variable.substr(asanOptionsName.size()) + ":";
        } else {
            environment.push_back(variable);
        }
    }
    // Of two settings of one option, AddressSanitizer keeps the last.
    asanOptions += leakCheck == LeakCheck::On ? "detect_leaks=1" : "detect_leaks=0";
    environment.push_back(asanOptionsName + asanOptions);
    return environment;
}

std::string inputPipeTooSmall(std::size_t bytes) {
    return "the input, " + std::to_string(bytes) +
           " bytes, is more than the program's input pipe holds";
}

std::string asSeconds(std::chrono::milliseconds duration) {
    std::ostringstream text;
    text << std::chrono::duration<double>(duration).count() << " s";
    return text.str();
}
