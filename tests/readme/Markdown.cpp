#include "tests/readme/Markdown.h"

#include <cstddef>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

std::vector<ProseLine> proseLinesOf(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::vector<ProseLine> prose;
    bool inFence = false;
    std::size_t number = 0;
    for (std::string line; std::getline(input, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 3, "```") == 0) {
            inFence = !inFence;
        } else if (!inFence) {
            prose.push_back({number, line});
        }
    }
    return prose;
}

std::vector<CodeSpan> codeSpansIn(const std::string& line) {
    static const std::regex inlineCode("`([^`]+)`");
    std::vector<CodeSpan> spans;
    for (std::sregex_iterator span(line.begin(), line.end(), inlineCode), end; span != end;
         ++span) {
        spans.push_back({static_cast<std::size_t>(span->position()), (*span)[1].str()});
    }
    return spans;
}
