/*
 * Separates a Markdown file's prose from its fenced blocks, and finds the inline code within a
 * single line.
 */
#include "tests/readme/Markdown.h"

#include "tests/readme/Pattern.h"
#include "tests/readme/Text.h"

#include <cstddef>
#include <string>
#include <vector>

std::vector<MarkdownLine> proseLinesOf(const std::filesystem::path& file) {
    const std::vector<std::string> lines = linesOf(file);
    std::vector<MarkdownLine> prose;
    bool inFence = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::size_t start = lines[index].find_first_not_of(" \t");
        // A blank line gives npos, at which compare would throw. Indented fences count too, and an
        // unclosed one hides the rest.
        if (start != std::string::npos && lines[index].compare(start, 3, "```") == 0) {
            inFence = !inFence;
        } else if (!inFence) {
            // Skipped blocks leave gaps, so the number is the file's own.
            prose.push_back({index + 1, lines[index]});
        }
    }
    return prose;
}

std::vector<CodeSpan> codeSpansIn(const std::string& line) {
    static const Pattern inlineCode("`([^`]+)`");
    std::vector<CodeSpan> spans;
    for (const PatternMatch& span : inlineCode.matchesIn(line)) {
        spans.push_back({span.position, span.groups[1]});
    }
    return spans;
}
