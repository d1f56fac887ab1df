#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Collects what std::cout receives while it is alive, so a test can compare printed lines.
class StandardOutputCapture {
public:
    StandardOutputCapture() : original(std::cout.rdbuf(captured.rdbuf())) {}
    ~StandardOutputCapture() { std::cout.rdbuf(original); }

    StandardOutputCapture(const StandardOutputCapture&) = delete;
    StandardOutputCapture& operator=(const StandardOutputCapture&) = delete;
    StandardOutputCapture(StandardOutputCapture&&) = delete;
    StandardOutputCapture& operator=(StandardOutputCapture&&) = delete;

    std::string text() const { return captured.str(); }

private:
    std::ostringstream captured;
    std::streambuf* original;
};
