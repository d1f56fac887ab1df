#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// Everything pizza_party writes to standard output, byte for byte, as kept beside the tests. The
// same file, read the same way, on every platform.
inline std::string goldenTranscript() {
    std::ifstream file(GOLDEN_TRANSCRIPT_PATH, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The text in double quotes, with tabs, line ends and other unprintable bytes written as escapes,
// so that a message shows exactly what differs.
inline std::string escaped(const std::string& text) {
    std::string shown = "\"";
    for (const char character : text) {
        switch (character) {
        case '\t':
            shown += "\\t";
            break;
        case '\n':
            shown += "\\n";
            break;
        case '\r':
            shown += "\\r";
            break;
        case '"':
            shown += "\\\"";
            break;
        case '\\':
            shown += "\\\\";
            break;
        default:
            if (character >= ' ' && character <= '~') {
                shown += character;
            } else {
                constexpr std::string_view hexDigits = "0123456789abcdef";
                constexpr unsigned digitBits = 4;
                constexpr unsigned lowDigit = 0xFU;
                const auto byte = static_cast<unsigned char>(character);
                shown += "\\x";
                shown += hexDigits[byte >> digitBits];
                shown += hexDigits[byte & lowDigit];
            }
        }
    }
    return shown + "\"";
}

// Where in the text the line holding the byte at offset begins and ends (its "\n" included).
struct LineAround {
    std::size_t number = 1;
    std::size_t start = 0;
    std::size_t end = 0;
};

inline LineAround lineAround(const std::string& text, std::size_t offset) {
    LineAround line;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line.number;
            line.start = i + 1;
        }
    }
    const std::size_t newline = text.find('\n', line.start);
    line.end = newline == std::string::npos ? text.size() : newline + 1;
    return line;
}

inline std::string lineAt(const std::string& text, const LineAround& line) {
    return line.start < text.size() ? escaped(text.substr(line.start, line.end - line.start))
                                    : "(end of text)";
}

// Success when actual is expected byte for byte; otherwise a message that names the first line
// that differs, its number and the byte in it, with the line before it as context and both
// versions of the line, instead of the whole text on one line. Where actual is only the start of
// expected, as the output of a program that stopped early is, the message says where it ends and
// what should have come next.
inline testing::AssertionResult sameText(const std::string& expected, const std::string& actual) {
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    const auto [expectedEnd, actualEnd] =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto offset = static_cast<std::size_t>(expectedEnd - expected.begin());
    const LineAround expectedLine = lineAround(expected, offset);
    testing::AssertionResult failure = testing::AssertionFailure();
    if (actualEnd == actual.end()) {
        const std::string next = expected.substr(offset, expectedLine.end - offset);
        if (actual.empty()) {
            return failure << "the output is empty; expected first: " << escaped(next);
        }
        return failure << "the output ends at line " << lineAround(actual, offset - 1).number
                       << "; expected next: " << escaped(next) << " (" << actual.size() << " of "
                       << expected.size() << " bytes received)";
    }
    const LineAround actualLine = lineAround(actual, offset);
    failure << "the text differs from the expected one at line " << expectedLine.number << ", byte "
            << offset - expectedLine.start + 1 << " of the line (byte " << offset + 1 << " of "
            << expected.size() << " expected, " << actual.size() << " received)\n";
    if (expectedLine.number > 1) {
        const LineAround before = lineAround(expected, expectedLine.start - 1);
        failure << "  line " << before.number << ", the same in both: " << lineAt(expected, before)
                << "\n";
    }
    failure << "  expected line " << expectedLine.number << ": " << lineAt(expected, expectedLine)
            << "\n  received line " << actualLine.number << ": " << lineAt(actual, actualLine);
    if (expectedLine.end < expected.size()) {
        const LineAround after = lineAround(expected, expectedLine.end);
        failure << "\n  expected next: " << lineAt(expected, after);
    }
    return failure;
}
