#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// A line of a Markdown file, with its number from 1.
struct MarkdownLine {
    std::size_t number;
    std::string text;
};

// The lines of the file outside its fenced blocks (from a line that starts with ``` to the next).
std::vector<MarkdownLine> proseLinesOf(const std::filesystem::path& file);

// One inline code span of a line: where its opening backtick is, and what is inside.
struct CodeSpan {
    std::size_t position;
    std::string code;
};

std::vector<CodeSpan> codeSpansIn(const std::string& line);
