#pragma once

// The small helpers of text that the README's checks share.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

inline std::string trimmed(const std::string& text) {
    const auto isSpace = [](char character) {
        return character == ' ' || character == '\t' || character == '\r' || character == '\n';
    };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

inline bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

inline bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

inline bool isCapitalised(const std::string& word) {
    return !word.empty() && std::isupper(static_cast<unsigned char>(word.front())) != 0;
}

inline std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : separator) + part;
    }
    return text;
}

// The file's lines, without a line break's "\r".
inline std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(input, line);) {
        if (endsWith(line, "\r")) {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

inline std::size_t editDistance(const std::string& source, const std::string& target) {
    std::vector<std::size_t> previous(target.size() + 1);
    for (std::size_t column = 0; column <= target.size(); ++column) {
        previous[column] = column;
    }
    for (std::size_t row = 1; row <= source.size(); ++row) {
        std::vector<std::size_t> current(target.size() + 1);
        current[0] = row;
        for (std::size_t column = 1; column <= target.size(); ++column) {
            const std::size_t substitution = source[row - 1] == target[column - 1] ? 0 : 1;
            current[column] = std::min({previous[column] + 1, current[column - 1] + 1,
                                        previous[column - 1] + substitution});
        }
        previous = std::move(current);
    }
    return previous[target.size()];
}

// The candidate closest to the name, when it is close enough to be what was meant.
template <typename Candidates>
std::optional<std::string> nearest(const std::string& name, const Candidates& candidates) {
    std::optional<std::string> best;
    std::size_t bestDistance = std::max<std::size_t>(2, name.size() / 3) + 1;
    for (const std::string& candidate : candidates) {
        const std::size_t distance = editDistance(name, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// "FILE:LINE: ", with which each failure that names its line begins.
inline std::string atLine(const std::string& file, std::size_t line) {
    return file + ":" + std::to_string(line) + ": ";
}

// "no such <what> <name>", then where it was looked for, then the nearest name there, if any.
inline std::string noSuch(const std::string& what, const std::string& name,
                          const std::string& where, const std::optional<std::string>& close) {
    return "no such " + what + " " + name + where + (close ? " (nearest: " + *close + ")" : "");
}
