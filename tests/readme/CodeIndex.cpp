#include "tests/readme/CodeIndex.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool isIdentifierCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

// Where the comment or the string or character literal that starts at `position` ends, or
// `position` when none starts there. Raw strings end at their own delimiter.
std::size_t endOfCommentOrLiteral(const std::string& text, std::size_t position) {
    const auto endOf = [&text](std::size_t found, std::size_t length) {
        return found == std::string::npos ? text.size() : found + length;
    };
    const std::string start = text.substr(position, 2);
    const bool afterIdentifier = position > 0 && isIdentifierCharacter(text[position - 1]);
    if (start == "//") {
        return endOf(text.find('\n', position), 0);
    }
    if (start == "/*") {
        return endOf(text.find("*/", position + 2), 2);
    }
    if (start == "R\"" && !afterIdentifier) {
        const std::size_t open = text.find('(', position + 2);
        const std::string close = ")" + text.substr(position + 2, open - (position + 2)) + "\"";
        return open == std::string::npos ? text.size()
                                         : endOf(text.find(close, open), close.size());
    }
    const char quote = text[position];
    if (quote == '"' || (quote == '\'' && !afterIdentifier)) {
        std::size_t end = position + 1;
        while (end < text.size() && text[end] != quote && text[end] != '\n') {
            end += text[end] == '\\' ? 2U : 1U;
        }
        return std::min(end + 1, text.size());
    }
    return position;
}

// The text with every comment and literal blanked out, line breaks kept: what is left is code.
std::string codeOnly(const std::string& text) {
    std::string code = text;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = endOfCommentOrLiteral(text, position);
        if (end == position) {
            ++position;
            continue;
        }
        std::replace_if(
            code.begin() + static_cast<std::ptrdiff_t>(position),
            code.begin() + static_cast<std::ptrdiff_t>(end),
            [](char character) { return character != '\n'; }, ' ');
        position = end;
    }
    return code;
}

// Identifiers and single punctuation characters; numbers and white space are dropped.
std::vector<std::string> tokens(const std::string& code) {
    std::vector<std::string> found;
    std::size_t position = 0;
    while (position < code.size()) {
        const char character = code[position];
        if (isIdentifierCharacter(character)) {
            std::size_t end = position;
            while (end < code.size() && isIdentifierCharacter(code[end])) {
                ++end;
            }
            if (std::isdigit(static_cast<unsigned char>(character)) == 0) {
                found.push_back(code.substr(position, end - position));
            }
            position = end;
        } else {
            if (std::isspace(static_cast<unsigned char>(character)) == 0) {
                found.emplace_back(1, character);
            }
            ++position;
        }
    }
    return found;
}

bool isIdentifier(const std::string& token) {
    return !token.empty() && isIdentifierCharacter(token.front());
}

std::string contentsOf(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

bool isLeftOut(const fs::path& topLevelEntry) {
    const std::string name = topLevelEntry.filename().string();
    return name.rfind('.', 0) == 0 || name.rfind("build", 0) == 0;
}

} // namespace

CodeIndex::CodeIndex(const fs::path& root) {
    for (const fs::directory_entry& topLevel : fs::directory_iterator(root)) {
        if (isLeftOut(topLevel.path())) {
            continue;
        }
        std::vector<fs::path> entries{topLevel.path()};
        if (topLevel.is_directory()) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(topLevel)) {
                entries.push_back(entry.path());
            }
        }
        for (const fs::path& entry : entries) {
            const std::string relativePath = entry.lexically_relative(root).generic_string();
            treePaths.push_back(relativePath);
            const std::string extension = entry.extension().string();
            if (fs::is_regular_file(entry) && (extension == ".h" || extension == ".cpp")) {
                index(relativePath, entry);
            }
        }
    }
    // Directory order differs from system to system; messages name paths in one order.
    std::sort(treePaths.begin(), treePaths.end());
    std::sort(headerPaths.begin(), headerPaths.end());
    for (auto& [className, headers] : headersByClass) {
        std::sort(headers.begin(), headers.end());
    }
}

void CodeIndex::index(const std::string& relativePath, const fs::path& file) {
    const bool isHeader = file.extension() == ".h";
    const std::vector<std::string> found = tokens(codeOnly(contentsOf(file)));
    HeaderNames names;
    for (std::size_t position = 0; position + 1 < found.size(); ++position) {
        const std::string& token = found[position];
        const std::string& next = found[position + 1];
        if (!isIdentifier(token)) {
            continue;
        }
        if (next == "(") {
            functionNames.insert(token);
            names.operations.insert(token);
        } else if (next == ";" || next == "=" || next == "{" || next == "[") {
            names.fields.insert(token);
        }
        // class Name {, class Name : ..., class Name final ...; not enum class.
        const bool startsClass = (token == "class" || token == "struct") &&
                                 (position == 0 || found[position - 1] != "enum") &&
                                 position + 2 < found.size();
        if (isHeader && startsClass && isIdentifier(next)) {
            const std::string& after = found[position + 2];
            if (after == "{" || after == ":" || after == "final") {
                classNames.insert(next);
                headersByClass[next].push_back(relativePath);
            }
        }
    }
    if (isHeader) {
        headerPaths.push_back(relativePath);
        namesByHeader[relativePath] = std::move(names);
    }
}

std::vector<std::string> CodeIndex::headersDefining(const std::string& className) const {
    const auto found = headersByClass.find(className);
    return found == headersByClass.end() ? std::vector<std::string>{} : found->second;
}

const std::set<std::string>& CodeIndex::operationsIn(const std::string& header) const {
    return namesByHeader.at(header).operations;
}

const std::set<std::string>& CodeIndex::fieldsIn(const std::string& header) const {
    return namesByHeader.at(header).fields;
}
