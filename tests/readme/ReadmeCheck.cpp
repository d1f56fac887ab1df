// The check's entry point: a lesson's generated parts compared with what the tree writes
// (Generated.h), its prose, tables and fences against the tree, each diagram handed to the check
// of its kind (Diagram.h), and its length held to the lesson's budget.

#include "tests/readme/ReadmeCheck.h"

#include "tests/readme/CodeIndex.h"
#include "tests/readme/Diagram.h"
#include "tests/readme/Generated.h"
#include "tests/readme/LinkCheck.h"
#include "tests/readme/Markdown.h"
#include "tests/readme/Pattern.h"
#include "tests/readme/PresetCheck.h"
#include "tests/readme/Text.h"
#include "tests/readme/WalkthroughCheck.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What a path is written with; a space, "<", ":" or "(" make it a command, a header or a URL.
const Pattern pathCharacters(R"([\w./+-]+)");

const std::vector<std::string> fileExtensions{".h",  ".cpp",   ".txt", ".patch", ".json",
                                              ".md", ".cmake", ".png", ".html"};

// Inline code that names a path: a "/" or a file's extension, and only the characters of a path.
// Include names keep their quotes in the README; build outputs and elided paths name no file.
std::optional<std::string> pathIn(std::string code) {
    if (code.size() > 2 && code.front() == '"' && code.back() == '"') {
        code = code.substr(1, code.size() - 2);
    }
    const bool looksLikePath =
        code.find('/') != std::string::npos ||
        std::any_of(fileExtensions.begin(), fileExtensions.end(),
                    [&](const std::string& extension) {
                        return endsWith(code, extension) && code != extension;
                    });
    const bool namesNoFile = !pathCharacters.matches(code) || startsWith(code, "build/") ||
                             code.find("...") != std::string::npos;
    return looksLikePath && !namesNoFile ? std::optional<std::string>(code) : std::nullopt;
}

// What a "%% code: FOLDER/ ... [namespace NAME]" line says, if it is one.
std::optional<CodeIndex::Scope> scopeIn(const Diagram& diagram, const MarkdownLine& line) {
    const std::string codeLine = "%% code:";
    const std::string text = trimmed(line.text);
    if (!startsWith(text, codeLine)) {
        return std::nullopt;
    }
    CodeIndex::Scope scope;
    std::istringstream given(text.substr(codeLine.size()));
    for (std::string word; given >> word;) {
        if (word == "namespace" && given >> scope.nameSpace) {
            continue;
        }
        if (!endsWith(word, "/")) {
            diagram.cannotRead(line);
        } else if (!diagram.tree.has(word)) {
            diagram.fail(line.number, noSuch("folder", word, "", diagram.code.nearestPath(word)));
        } else {
            scope.folders.push_back(word);
        }
    }
    return scope;
}

// What code and trace a diagram names, handed to the check of its kind.
void checkDiagram(Diagram diagram) {
    std::optional<CodeIndex::Scope> scope;
    std::string tracePath;
    std::optional<std::string> kind;
    const std::string traceLine = "%% trace:";
    bool drawsRoles = false;
    for (const MarkdownLine& line : diagram.lines) {
        const std::string text = trimmed(line.text);
        if (startsWith(text, traceLine)) {
            tracePath = trimmed(text.substr(traceLine.size()));
        } else if (startsWith(text, "%% roles:")) {
            drawsRoles = true;
        } else if (std::optional<CodeIndex::Scope> given = scopeIn(diagram, line)) {
            scope = std::move(given);
        } else if (!kind && !text.empty() && !startsWith(text, "%%")) {
            kind = text;
        }
    }
    if (drawsRoles && kind == "classDiagram") {
        checkRoleDiagram(diagram);
        return;
    }
    if (!scope) {
        diagram.fail(diagram.openedAt, "a diagram needs a \"%% code: FOLDER/ ...\" line: the "
                                       "folders of the program it draws");
        return;
    }
    if (scope->folders.empty()) {
        return;
    }
    diagram.scope = std::move(*scope);
    if (kind == "classDiagram") {
        checkClassDiagram(diagram);
    } else if (kind == "sequenceDiagram") {
        checkSequenceDiagram(diagram, tracePath);
    } else if (kind) {
        diagram.fail(diagram.openedAt,
                     "the check reads a classDiagram or a sequenceDiagram, not " + *kind);
    }
}

// Each class's roles, as the tree's table of them has them: "class<TAB>role<TAB>role", "-" for
// none, "#" starting a comment.
Roles rolesIn(const TrackedTree& tree) {
    Roles roles;
    if (!tree.hasFile(rolesTable)) {
        return roles;
    }
    for (const std::string& line : linesOf(tree.root / rolesTable)) {
        std::istringstream cells(line);
        std::string className;
        if (startsWith(line, "#") || !std::getline(cells, className, '\t')) {
            continue;
        }
        std::set<std::string>& played = roles[className];
        for (std::string role; std::getline(cells, role, '\t');) {
            if (role != "-") {
                played.insert(role);
            }
        }
    }
    return roles;
}

class Check {
public:
    Check(const TrackedTree& tracked, std::string document, const CodeIndex& treeCode)
        : tree(tracked), name(std::move(document)), code(treeCode), roles(rolesIn(tracked)) {}

    void run(const std::vector<std::string>& lines);
    std::vector<std::string> failures() const { return failed; }

private:
    enum class Block { None, Mermaid, Other };

    void fail(std::size_t line, const std::string& message) {
        failed.push_back(atLine(name, line) + message);
    }

    void checkProse(const MarkdownLine& line);
    void checkPaths(const MarkdownLine& line);
    void checkClassNames(const MarkdownLine& line);
    void checkRoles(const MarkdownLine& line);
    void checkCodeCells(const MarkdownLine& line);
    bool occursIn(const std::string& quoted, const std::vector<std::string>& folders);
    const std::string& sourceText(const std::string& file);
    std::vector<const CodeIndex::Class*> classesNamed(const MarkdownLine& line,
                                                      const std::string& written);

    const TrackedTree& tree;
    std::string name;
    const CodeIndex& code;
    const Roles roles;
    std::vector<std::string> failed;
    // In a table whose header's first cell is "Role", a Participants table: each row's classes
    // must play its role.
    bool inParticipants = false;
    // Set by a "<!-- columns: HEADER: FOLDER/ ...; ... -->" line for the table that follows: the
    // folders of the program whose code each column so headed quotes; then, by column, the table's.
    std::map<std::string, std::vector<std::string>> programOfColumn;
    std::vector<std::vector<std::string>> cellPrograms;
    // Each source's lines, trimmed, their white space runs one space, between line breaks.
    std::map<std::string, std::string> sourceLines;

    Block block = Block::None;
    // Set by a "<!-- code: elsewhere -->" line, until the next heading.
    bool namesOtherCode = false;
    std::size_t fenceOpenedAt = 0;
    std::vector<MarkdownLine> diagram;
};

// A fence opens and closes at the line's start, where the generator writes and reads it: one that
// is indented, or that never closes, fails, so that no claim hides in a block the check skips.
void Check::run(const std::vector<std::string>& lines) {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const MarkdownLine line{index + 1, lines[index]};
        const std::string text = trimmed(line.text);
        if (startsWith(text, "```") && !startsWith(line.text, "```")) {
            fail(line.number, "an indented fence: a fence starts at the line's start");
        }
        if (block == Block::None) {
            if (startsWith(text, "```")) {
                fenceOpenedAt = line.number;
                block = text == "```mermaid" ? Block::Mermaid : Block::Other;
                diagram.clear();
            } else {
                checkProse(line);
            }
            continue;
        }
        if (text == "```") {
            if (block == Block::Mermaid) {
                const auto report = [this](std::size_t number, const std::string& message) {
                    fail(number, message);
                };
                checkDiagram({tree, code, roles, fenceOpenedAt, diagram, {}, report});
            }
            block = Block::None;
        } else if (block == Block::Mermaid) {
            diagram.push_back(line);
        }
    }
    if (block != Block::None) {
        fail(fenceOpenedAt, "this fence never closes");
    }
}

void Check::checkProse(const MarkdownLine& line) {
    const std::string text = trimmed(line.text);
    if (startsWith(text, "#")) {
        namesOtherCode = false;
    } else if (text == "<!-- code: elsewhere -->") {
        namesOtherCode = true;
    }
    checkPaths(line);
    if (!namesOtherCode && !text.empty() && !startsWith(text, "#")) {
        checkClassNames(line);
    }
    checkRoles(line);
    checkCodeCells(line);
}

// Text as the code cells compare it: trimmed, each run of white space one space.
std::string collapsed(const std::string& text) {
    std::string spaced;
    for (const char character : trimmed(text)) {
        const bool isSpace = character == ' ' || character == '\t';
        if (!(isSpace && !spaced.empty() && spaced.back() == ' ')) {
            spaced += isSpace ? ' ' : character;
        }
    }
    return spaced;
}

// Whether the text holds the parts in order, the first where a name may start and the last
// where one may end.
bool holdsInOrder(const std::string& text, const std::vector<std::string>& parts, bool isLines) {
    const auto isBoundary = [&text](std::size_t position) {
        return position >= text.size() ||
               !(std::isalnum(static_cast<unsigned char>(text[position])) != 0 ||
                 text[position] == '_');
    };
    for (std::size_t first = text.find(parts.front()); first != std::string::npos;
         first = text.find(parts.front(), first + 1)) {
        std::size_t end = first + parts.front().size();
        for (auto part = parts.begin() + 1; part != parts.end() && end != std::string::npos;
             ++part) {
            const std::size_t found = text.find(*part, end);
            end = found == std::string::npos ? found : found + part->size();
        }
        if (end != std::string::npos && (isLines || (isBoundary(first - 1) && isBoundary(end)))) {
            return true;
        }
    }
    return false;
}

// Whether a file of the folders holds the code: its parts between "..." in order, each "..."
// standing for the code between them. Code that ends a statement or opens a block (";", "{") is
// whole lines; other code whole names.
bool Check::occursIn(const std::string& quoted, const std::vector<std::string>& folders) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= quoted.size();) {
        const std::size_t end = std::min(quoted.find("...", start), quoted.size());
        parts.push_back(collapsed(quoted.substr(start, end - start)));
        start = end + 3;
    }
    const bool isLines = endsWith(quoted, ";") || endsWith(quoted, "{");
    if (isLines) {
        parts.front().insert(0, "\n");
        parts.back() += "\n";
    }
    for (const std::string& folder : folders) {
        for (const std::string& file : tree.filesUnder(folder)) {
            if ((endsWith(file, ".h") || endsWith(file, ".cpp")) &&
                holdsInOrder(sourceText(file), parts, isLines)) {
                return true;
            }
        }
    }
    return false;
}

// A source's lines, each collapsed, between line breaks; read once.
const std::string& Check::sourceText(const std::string& file) {
    std::string& text = sourceLines[file];
    if (text.empty()) {
        text = "\n";
        for (const std::string& line : linesOf(tree.root / file)) {
            text.append(collapsed(line)).append("\n");
        }
    }
    return text;
}

// The code cells of a table that a "<!-- columns: ... -->" line precedes, each in its column's
// program.
void Check::checkCodeCells(const MarkdownLine& line) {
    static const Pattern columns(R"(^<!-- columns: (.*) -->$)");
    const std::string text = trimmed(line.text);
    if (const std::optional<PatternMatch> given = columns.wholeMatch(text)) {
        std::istringstream each(given->groups[1]);
        for (std::string column; std::getline(each, column, ';');) {
            const std::size_t colon = column.find(':');
            std::istringstream folders(column.substr(std::min(colon + 1, column.size())));
            std::vector<std::string>& program = programOfColumn[trimmed(column.substr(0, colon))];
            for (std::string folder; folders >> folder;) {
                program.push_back(folder);
            }
        }
        return;
    }
    if (!startsWith(text, "|")) {
        cellPrograms.clear();
        return;
    }
    std::vector<std::string> cells;
    std::istringstream split(text.substr(1));
    for (std::string cell; std::getline(split, cell, '|');) {
        cells.push_back(trimmed(cell));
    }
    if (cellPrograms.empty() && !programOfColumn.empty()) {
        for (const std::string& header : cells) {
            cellPrograms.push_back(programOfColumn[header]);
        }
        programOfColumn.clear();
        return;
    }
    for (std::size_t column = 0; column < cells.size() && column < cellPrograms.size(); ++column) {
        for (const CodeSpan& span : codeSpansIn(cells[column])) {
            if (!cellPrograms[column].empty() && !occursIn(span.code, cellPrograms[column])) {
                fail(line.number,
                     "`" + span.code + "` is no " +
                         (endsWith(span.code, ";") || endsWith(span.code, "{") ? "line" : "code") +
                         " of " + joined(cellPrograms[column], " "));
            }
        }
    }
}

// A Participants table's rows: each class of the roles table that the second cell names plays
// the role that the first cell names.
void Check::checkRoles(const MarkdownLine& line) {
    const std::string text = trimmed(line.text);
    if (!startsWith(text, "|")) {
        inParticipants = false;
        return;
    }
    const std::string role = trimmed(text.substr(1, text.find('|', 1) - 1));
    if (role == "Role" || !inParticipants) {
        inParticipants = role == "Role";
        return;
    }
    const std::size_t secondCell = text.find('|', 1);
    const std::string here = text.substr(secondCell, text.find('|', secondCell + 1) - secondCell);
    for (const CodeSpan& span : codeSpansIn(here)) {
        const std::optional<std::string> refused =
            roles.count(span.code) != 0 ? roleRefused(roles, span.code, role) : std::nullopt;
        if (refused) {
            fail(line.number, *refused);
        }
    }
}

void Check::checkPaths(const MarkdownLine& line) {
    for (const CodeSpan& span : codeSpansIn(line.text)) {
        const std::optional<std::string> path = pathIn(span.code);
        if (path && !tree.has(*path)) {
            fail(line.number, noSuch("path", *path, "", code.nearestPath(*path)));
        }
    }
}

// Inline code that names a class ("CheesePizza", "modern::Ingredient", and "PizzaShop::orderPizza"
// naming a member too) must name a class of the tree, and a member of it. In a table row, each
// header or source must be the file of a class that the row names.
void Check::checkClassNames(const MarkdownLine& line) {
    std::vector<const CodeIndex::Class*> named;
    std::vector<std::string> files;
    for (const CodeSpan& span : codeSpansIn(line.text)) {
        const std::optional<std::string> path = pathIn(span.code);
        if (path && (endsWith(*path, ".h") || endsWith(*path, ".cpp"))) {
            files.push_back(*path);
        } else if (!path && leadingName(span.code) == span.code &&
                   !startsWith(span.code, "std::")) {
            const std::vector<const CodeIndex::Class*> classes = classesNamed(line, span.code);
            named.insert(named.end(), classes.begin(), classes.end());
        }
    }
    for (const std::string& file :
         startsWith(trimmed(line.text), "|") ? files : std::vector<std::string>{}) {
        const std::string header = fs::path(file).replace_extension(".h").generic_string();
        if (std::none_of(named.begin(), named.end(),
                         [&](const CodeIndex::Class* each) { return each->header == header; })) {
            fail(line.number, file + " is the file of no class that this row names");
        }
    }
}

// The classes that a name written with a capital names, by their longest qualified name that it
// ends with; a member of theirs may follow. Other names are no class's and name none.
std::vector<const CodeIndex::Class*> Check::classesNamed(const MarkdownLine& line,
                                                         const std::string& written) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= written.size();) {
        const std::size_t split = std::min(written.find("::", start), written.size());
        parts.push_back(written.substr(start, split - start));
        start = split + 2;
    }
    if (!std::all_of(parts.begin(), parts.end(), isName) ||
        std::none_of(parts.begin(), parts.end(), isCapitalised)) {
        return {};
    }
    std::vector<const CodeIndex::Class*> classes;
    std::size_t classParts = parts.size() + 1;
    while (classes.empty() && --classParts > 0) {
        const std::string prefix =
            joined({parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(classParts)}, "::");
        for (const CodeIndex::Class& each : code.classes()) {
            if (each.qualifiedName() == prefix || endsWith(each.qualifiedName(), "::" + prefix)) {
                classes.push_back(&each);
            }
        }
    }
    std::set<std::string> names;
    for (const CodeIndex::Class& each : code.classes()) {
        names.insert(each.qualifiedName());
    }
    if (classes.empty()) {
        fail(line.number, noSuch("class", written, "", nearest(written, names)));
        return {};
    }
    names.clear();
    for (const CodeIndex::Class* each : classes) {
        for (const CodeIndex::Member& member : each->members) {
            names.insert(member.name);
        }
    }
    if (classParts + 1 == parts.size() && names.count(parts.back()) == 0) {
        fail(line.number, noSuch("member", parts.back(), " in " + classes.front()->name,
                                 nearest(parts.back(), names)));
    }
    return classes;
}

// The README at a tree's root is the lesson, at most 3,500 words as `wc -w` counts them: runs of
// anything but white space. A line that is an HTML comment alone, a marker, is not the lesson's.
std::optional<std::string> overBudget(const std::string& document,
                                      const std::vector<std::string>& lines) {
    const std::size_t budget = 3500;
    std::size_t words = 0;
    for (const std::string& line : lines) {
        const std::string text = trimmed(line);
        if (!(startsWith(text, "<!--") && endsWith(text, "-->"))) {
            std::istringstream input(text);
            words += static_cast<std::size_t>(
                std::distance(std::istream_iterator<std::string>(input), {}));
        }
    }
    const auto inThousands = [](std::size_t number) {
        std::string digits = std::to_string(number);
        for (std::size_t end = digits.size(); end > 3; end -= 3) {
            digits.insert(end - 3, ",");
        }
        return digits;
    };
    if (words <= budget || fs::path(document).filename() != "README.md") {
        return std::nullopt;
    }
    return document + ": " + inThousands(words) + " words, more than the " + inThousands(budget) +
           " the lesson may have";
}

// How a generated part differs from what the tree writes, if it does: at its first line that
// differs.
std::optional<std::string> stale(const std::string& document, const std::vector<std::string>& lines,
                                 const GeneratedPart& part) {
    std::size_t line = 0;
    while (line < part.length && line < part.lines.size() &&
           lines[part.first + line] == part.lines[line]) {
        ++line;
    }
    if (line == part.length && line == part.lines.size()) {
        return std::nullopt;
    }
    const auto quoted = [](const std::vector<std::string>& from, std::size_t index,
                           std::size_t end) {
        return index < end ? "\"" + from[index] + "\"" : std::string("nothing");
    };
    return atLine(document, part.first + line + 1) + "the " + part.name + " (its marker at line " +
           std::to_string(part.marker) + ") is not what the tree writes: " +
           quoted(lines, part.first + line, part.first + part.length) + ", where the tree writes " +
           quoted(part.lines, line, part.lines.size()) +
           "; write it with `cmake --build --preset test --target update-readme`";
}

std::vector<std::string> withParts(std::vector<std::string> lines,
                                   const std::vector<GeneratedPart>& parts) {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const auto first = lines.begin() + static_cast<std::ptrdiff_t>(part->first);
        lines.erase(first, first + static_cast<std::ptrdiff_t>(part->length));
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(part->first), part->lines.begin(),
                     part->lines.end());
    }
    return lines;
}

} // namespace

std::vector<std::string> checkLesson(const TrackedTree& tree, const std::string& document,
                                     bool write) {
    std::vector<std::string> lines = linesOf(tree.root / document);
    std::vector<std::string> failures;
    const std::vector<GeneratedPart> parts = generatedParts(tree, document, lines, failures);
    if (write) {
        lines = withParts(std::move(lines), parts);
        std::ofstream output(tree.root / document, std::ios::binary);
        for (const std::string& line : lines) {
            output << line << '\n';
        }
    } else {
        for (const GeneratedPart& part : parts) {
            if (std::optional<std::string> differs = stale(document, lines, part)) {
                failures.push_back(std::move(*differs));
            }
        }
    }
    const CodeIndex code(tree);
    Check check(tree, document, code);
    check.run(lines);
    const std::vector<std::string> more = check.failures();
    failures.insert(failures.end(), more.begin(), more.end());
    if (std::optional<std::string> tooLong = overBudget(document, lines)) {
        failures.push_back(std::move(*tooLong));
    }
    return failures;
}

int runCheckReadme(const fs::path& root, const std::vector<std::string>& arguments,
                   std::ostream& out) {
    std::optional<TrackedTree> tree;
    bool write = false;
    std::vector<std::string> lessons;
    std::vector<std::string> guides;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const bool hasValue = argument + 1 != arguments.end();
        if (*argument == "--write") {
            write = true;
        } else if (*argument == "--tracked" && hasValue) {
            tree = trackedTree(root, *++argument);
        } else if (*argument == "--guide" && hasValue) {
            guides.push_back(*++argument);
        } else if (startsWith(*argument, "-")) {
            lessons.clear();
            break;
        } else {
            lessons.push_back(*argument);
        }
    }
    if (!tree || lessons.empty()) {
        out << "usage: check_readme [--write] --tracked LIST LESSON.md... [--guide GUIDE.md]...\n"
               "  from the tree's root; LIST names its tracked files, one a line (git ls-files)\n";
        return 2;
    }
    std::vector<std::string> failures;
    for (const std::string& lesson : lessons) {
        const std::vector<std::string> more = checkLesson(*tree, lesson, write);
        failures.insert(failures.end(), more.begin(), more.end());
    }
    lessons.insert(lessons.end(), guides.begin(), guides.end());
    for (const std::string& document : lessons) {
        for (const std::vector<std::string>& more :
             {checkWalkthroughs(*tree, document), checkLinks(*tree, document),
              checkPresets(*tree, document)}) {
            failures.insert(failures.end(), more.begin(), more.end());
        }
    }
    for (const std::string& failure : failures) {
        out << failure << '\n';
    }
    return failures.empty() ? 0 : 1;
}
