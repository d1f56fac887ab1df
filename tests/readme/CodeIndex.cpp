#include "tests/readme/CodeIndex.h"

#include "tests/readme/Text.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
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

// Names, numbers and single punctuation characters; white space is dropped.
std::vector<std::string> tokens(const std::string& code) {
    std::vector<std::string> found;
    std::size_t position = 0;
    while (position < code.size()) {
        std::size_t end = position + 1;
        while (isIdentifierCharacter(code[position]) && end < code.size() &&
               isIdentifierCharacter(code[end])) {
            ++end;
        }
        if (std::isspace(static_cast<unsigned char>(code[position])) == 0) {
            found.push_back(code.substr(position, end - position));
        }
        position = end;
    }
    return found;
}

std::string contentsOf(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

// What a patch adds to or keeps in each header it changes: the "+" and " " lines of its hunks.
std::vector<std::string> headersOfPatch(const fs::path& patch) {
    std::vector<std::string> headers;
    bool inHeader = false;
    for (const std::string& line : linesOf(patch)) {
        if (startsWith(line, "diff --git ")) {
            inHeader = endsWith(line, ".h");
            if (inHeader) {
                headers.emplace_back();
            }
        } else if (inHeader && !line.empty() && (line[0] == '+' || line[0] == ' ') &&
                   !startsWith(line, "+++")) {
            headers.back() += line.substr(1) + "\n";
        }
    }
    return headers;
}

// The code with each preprocessor directive blanked out, which no declaration includes.
std::string withoutDirectives(std::string code) {
    std::size_t start = 0;
    while (start < code.size()) {
        const std::size_t end = std::min(code.find('\n', start), code.size());
        const std::size_t first = code.find_first_not_of(" \t", start);
        if (first < end && code[first] == '#') {
            std::fill(code.begin() + static_cast<std::ptrdiff_t>(first),
                      code.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        }
        start = end + 1;
    }
    return code;
}

const std::set<std::string> specifiers{"virtual", "static", "inline", "explicit", "constexpr"};

std::string joinedTokens(std::vector<std::string>::const_iterator first,
                         std::vector<std::string>::const_iterator last) {
    std::string text;
    for (; first != last; ++first) {
        if (specifiers.count(*first) == 0) {
            text += *first + " ";
        }
    }
    return typeSpelling(text);
}

// The member that a declaration in a class body declares, if it is a function or a data member:
// "virtual Pizza* makePizza(std::string kind) const = 0", "std::string* crust = nullptr".
std::optional<CodeIndex::Member> memberDeclaredBy(const std::vector<std::string>& declaration) {
    static const std::set<std::string> noMember{"using", "friend",   "static_assert", "typedef",
                                                "enum",  "template", "class",         "struct"};
    if (declaration.empty() || noMember.count(declaration.front()) != 0 ||
        std::count(declaration.begin(), declaration.end(), "operator") != 0) {
        return std::nullopt;
    }
    const auto begin = declaration.begin();
    const auto open = std::find(begin, declaration.end(), "(");
    const auto assign = std::find(begin, declaration.end(), "=");
    if (open != declaration.end() && open < assign) {
        if (open == begin || !isName(*(open - 1))) {
            return std::nullopt;
        }
        const bool isDestructor = open - begin >= 2 && *(open - 2) == "~";
        const auto typeEnd = open - (isDestructor ? 2 : 1);
        const bool isPure = declaration.size() >= 2 && declaration.back() == "0" &&
                            declaration[declaration.size() - 2] == "=";
        return CodeIndex::Member{(isDestructor ? "~" : "") + *(open - 1),
                                 joinedTokens(begin, typeEnd), true, isPure, ""};
    }
    const auto nameEnd = std::min(assign, std::find(begin, declaration.end(), "["));
    if (nameEnd == begin || !isName(*(nameEnd - 1))) {
        return std::nullopt;
    }
    return CodeIndex::Member{*(nameEnd - 1), joinedTokens(begin, nameEnd - 1), false, false, ""};
}

// The class that a declaration followed by "{" starts: "class Name final : public Base", not
// "enum class Name". Its bases are filled in; its scope is the caller's to know.
std::optional<CodeIndex::Class> classStartedBy(const std::vector<std::string>& declaration) {
    // After a template's parameters, which may say "class" too.
    auto begin = declaration.begin();
    if (begin != declaration.end() && *begin == "template") {
        int depth = 0;
        for (++begin; begin != declaration.end(); ++begin) {
            depth += *begin == "<" ? 1 : *begin == ">" ? -1 : 0;
            if (depth == 0) {
                ++begin;
                break;
            }
        }
    }
    const auto keyword = std::find_if(begin, declaration.end(), [](const std::string& token) {
        return token == "class" || token == "struct";
    });
    if (keyword == declaration.end() || keyword + 1 == declaration.end() ||
        !isName(*(keyword + 1)) || (keyword != begin && *(keyword - 1) == "enum")) {
        return std::nullopt;
    }
    CodeIndex::Class found{*(keyword + 1), "", "", {}, {}};
    auto base = std::find(keyword + 2, declaration.end(), ":");
    static const std::set<std::string> access{"public", "protected", "private", "virtual"};
    while (base != declaration.end()) {
        const auto next = std::find(base + 1, declaration.end(), ",");
        const auto nameStart = std::find_if(
            base + 1, next, [](const std::string& token) { return access.count(token) == 0; });
        found.bases.push_back(joinedTokens(nameStart, next));
        base = next;
    }
    return found;
}

} // namespace

std::vector<std::string> codeTokens(const std::string& text) {
    return tokens(codeOnly(text));
}

std::string typeSpelling(const std::string& text) {
    std::string spelling;
    std::string previous;
    for (const std::string& token : codeTokens(text)) {
        if (isName(token) && isName(previous)) {
            spelling += ' ';
        }
        spelling += token;
        previous = token;
    }
    const std::string standard = "std::";
    for (std::size_t found = spelling.find(standard); found != std::string::npos;
         found = spelling.find(standard)) {
        spelling.erase(found, standard.size());
    }
    return spelling;
}

bool isName(const std::string& token) {
    return !token.empty() && isIdentifierCharacter(token.front()) &&
           std::isdigit(static_cast<unsigned char>(token.front())) == 0;
}

std::string leadingName(const std::string& text) {
    std::size_t end = 0;
    while (end < text.size()) {
        if (isIdentifierCharacter(text[end])) {
            ++end;
        } else if (text.compare(end, 2, "::") == 0) {
            end += 2;
        } else {
            break;
        }
    }
    return text.substr(0, end);
}

std::string lastComponent(const std::string& name) {
    const std::size_t split = name.rfind("::");
    return split == std::string::npos ? name : name.substr(split + 2);
}

std::string CodeIndex::Scope::described() const {
    return joined(folders, " ") + (nameSpace.empty() ? "" : " namespace " + nameSpace);
}

CodeIndex::CodeIndex(const TrackedTree& tracked) : tree(tracked) {
    std::set<std::string> folders;
    for (const std::string& file : tree.files) {
        treePaths.push_back(file);
        for (fs::path folder = fs::path(file).parent_path(); !folder.empty();
             folder = folder.parent_path()) {
            folders.insert(folder.generic_string());
        }
        const std::string extension = fs::path(file).extension().string();
        if (extension == ".h") {
            index(file, codeTokens(withoutDirectives(contentsOf(tree.root / file))));
        } else if (extension == ".patch" && startsWith(file, "examples/")) {
            for (const std::string& header : headersOfPatch(tree.root / file)) {
                index(file, codeTokens(withoutDirectives(header)));
            }
        }
    }
    treePaths.insert(treePaths.end(), folders.begin(), folders.end());
    std::sort(treePaths.begin(), treePaths.end());
    std::stable_sort(classList.begin(), classList.end(), [](const Class& left, const Class& right) {
        return left.header < right.header;
    });
}

// Each "{" opens a namespace, a class or some other block, and each "}" closes the innermost;
// a class's members are the declarations directly in its braces, ended by ";" or by the "{" of
// an inline body.
void CodeIndex::index(const std::string& relativePath, const std::vector<std::string>& tokens) {
    static const std::set<std::string> access{"public", "protected", "private"};
    std::vector<Block> blocks;
    std::vector<std::string> declaration;
    for (const std::string& token : tokens) {
        const bool endsDeclaration = token == "{" || token == ";";
        if (endsDeclaration && !blocks.empty() && blocks.back().classIndex) {
            if (std::optional<Member> member = memberDeclaredBy(declaration)) {
                member->access = blocks.back().access;
                classList[*blocks.back().classIndex].members.push_back(std::move(*member));
            }
        }
        if (token == "{") {
            blocks.push_back(opened(relativePath, declaration, blocks));
        } else if (token == "}") {
            blocks.resize(blocks.empty() ? 0 : blocks.size() - 1);
        } else if (token == ":" && declaration.size() == 1 && access.count(declaration[0]) != 0 &&
                   !blocks.empty()) {
            blocks.back().access = declaration[0];
        } else if (token != ";") {
            declaration.push_back(token);
            continue;
        }
        declaration.clear();
    }
}

// The block that a "{" after the declaration opens: a class's, which is indexed, a namespace's,
// or another.
CodeIndex::Block CodeIndex::opened(const std::string& relativePath,
                                   const std::vector<std::string>& declaration,
                                   const std::vector<Block>& enclosing) {
    if (std::optional<Class> started = classStartedBy(declaration)) {
        for (const Block& block : enclosing) {
            if (!block.name.empty()) {
                started->scope += (started->scope.empty() ? "" : "::") + block.name;
            }
        }
        started->header = relativePath;
        classList.push_back(std::move(*started));
        const bool isStruct = std::count(declaration.begin(), declaration.end(), "struct") != 0;
        return {classList.back().name, classList.size() - 1, isStruct ? "public" : "private"};
    }
    if (!declaration.empty() && declaration.front() == "namespace") {
        return {joinedTokens(declaration.begin() + 1, declaration.end()), std::nullopt, ""};
    }
    return {};
}

const CodeIndex::Class* CodeIndex::classIn(const Scope& scope, const std::string& className) const {
    std::vector<std::string> written{className};
    if (!scope.nameSpace.empty()) {
        written.insert(written.begin(), scope.nameSpace + "::" + className);
    }
    for (const std::string& each : written) {
        for (const Class& found : classList) {
            if (found.qualifiedName() == each &&
                std::any_of(
                    scope.folders.begin(), scope.folders.end(),
                    [&](const std::string& folder) { return startsWith(found.header, folder); })) {
                return &found;
            }
        }
    }
    return nullptr;
}

std::set<std::string> CodeIndex::classNamesIn(const Scope& scope) const {
    std::set<std::string> names;
    for (const Class& each : classList) {
        if (classIn(scope, each.name) == &each) {
            names.insert(each.name);
        }
    }
    return names;
}

std::set<std::string> CodeIndex::namesUsedBy(const Class& each) const {
    std::set<std::string> names;
    const std::string source = fs::path(each.header).replace_extension(".cpp").generic_string();
    for (const std::string& file : {each.header, source}) {
        if (tree.hasFile(file) && !endsWith(file, ".patch")) {
            const std::vector<std::string> used = codeTokens(contentsOf(tree.root / file));
            names.insert(used.begin(), used.end());
        }
    }
    return names;
}

std::optional<std::string> CodeIndex::nearestPath(const std::string& path) const {
    if (path.find('/') != std::string::npos) {
        return nearest(path, treePaths);
    }
    std::vector<std::string> fileNames;
    std::transform(treePaths.begin(), treePaths.end(), std::back_inserter(fileNames),
                   [](const std::string& each) { return fs::path(each).filename().string(); });
    const std::optional<std::string> fileName = nearest(path, fileNames);
    if (!fileName) {
        return std::nullopt;
    }
    // Of the files with that name, the one nearest the root.
    std::optional<std::string> shortest;
    for (std::size_t index = 0; index < fileNames.size(); ++index) {
        const std::string& each = treePaths[index];
        if (fileNames[index] == *fileName && (!shortest || each.size() < shortest->size())) {
            shortest = each;
        }
    }
    return shortest;
}
