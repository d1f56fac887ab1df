#include "tests/ChildProcess.h"

#include <string>

std::string asanOptionsFor(const std::string& inherited, LeakCheck leakCheck) {
    // Of two settings of one option, AddressSanitizer keeps the last.
    const std::string leaks = leakCheck == LeakCheck::On ? "detect_leaks=1" : "detect_leaks=0";
    return inherited.empty() ? leaks : inherited + ":" + leaks;
}
