#include "tests/ChildProcess.h"

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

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
