#pragma once

#include <fstream>
#include <iterator>
#include <string>

// Everything pizza_party writes to standard output, byte for byte, as kept beside the tests. The
// same file, read the same way, on every platform.
inline std::string goldenTranscript() {
    std::ifstream file(GOLDEN_TRANSCRIPT_PATH, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
