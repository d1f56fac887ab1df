#include "tests/ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

int timeoutMultiplier(const char* value) {
    if (value == nullptr) {
        return 1;
    }
    const std::string text = value;
    const bool digitsOnly =
        !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    constexpr std::size_t mostDigits = 6;
    const int multiplier = digitsOnly && text.size() <= mostDigits ? std::stoi(text) : 0;
    if (multiplier < 1) {
        throw std::runtime_error(std::string(timeoutMultiplierVariable) +
                                 " must be a whole number from 1 up, not \"" + text + "\"");
    }
    return multiplier;
}

std::chrono::milliseconds scaledGuard(std::chrono::milliseconds guard) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests run on one thread.
    return guard * timeoutMultiplier(std::getenv(timeoutMultiplierVariable));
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

std::string asSeconds(std::chrono::milliseconds duration) {
    std::ostringstream text;
    text << std::chrono::duration<double>(duration).count() << " s";
    return text.str();
}
