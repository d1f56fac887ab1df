#include "tests/readme/ReadmeCheck.h"

#include "tests/readme/CodeIndex.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::regex inlineCode("`([^`]+)`");
const std::regex fileCount(R"((\d+) files?\b)");
const std::regex patchInExamples(R"((^|\s)(examples/[\w.-]+\.patch)($|\s))");
const std::regex folderInExamples(R"(^examples/[\w.-]+/$)");
const std::regex excerptSource(R"(^(//|#) (\S+)$)");
const std::regex classLine(R"re(^class\s+(\w+)\s*(\["[^"]*"\])?\s*(\{)?$)re");
const std::regex memberLine(R"(^[-+#~](\w+)\s*([(:])?)");
const std::regex memberOutsideBraces(R"(^(\w+)\s*:\s*([-+#~].*)$)");
const std::regex participantLine(R"(^participant\s+\S+\s+as\s+([\w:]+))");
// A name directly followed by "(", with any qualification before it.
const std::regex calledName(R"(\b((?:\w+::)*)([A-Za-z_]\w*)\()");
const std::regex quoted(R"("[^"]*")");
// What a path is written with; a space, "<", ":" or "(" make it a command, a header or a URL.
const std::regex pathCharacters(R"([\w./+-]+)");

const std::vector<std::string> fileExtensions{".h",  ".cpp",   ".txt", ".patch", ".json",
                                              ".md", ".cmake", ".png", ".html"};

std::string trimmed(const std::string& text) {
    const auto isSpace = [](char character) {
        return character == ' ' || character == '\t' || character == '\r' || character == '\n';
    };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<std::string> linesOf(const fs::path& file) {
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

std::size_t editDistance(const std::string& source, const std::string& target) {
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

// "no such <what> <name>", then where it was looked for, then the nearest name there, if any.
std::string noSuch(const std::string& what, const std::string& name, const std::string& where,
                   const std::optional<std::string>& close) {
    return "no such " + what + " " + name + where + (close ? " (nearest: " + *close + ")" : "");
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : separator) + part;
    }
    return text;
}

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
    const bool namesNoFile = !std::regex_match(code, pathCharacters) ||
                             startsWith(code, "build/") || code.find("...") != std::string::npos;
    return looksLikePath && !namesNoFile ? std::optional<std::string>(code) : std::nullopt;
}

std::size_t filesInFolder(const fs::path& folder) {
    const fs::recursive_directory_iterator entries(folder);
    return static_cast<std::size_t>(
        std::count_if(fs::begin(entries), fs::end(entries),
                      [](const fs::directory_entry& entry) { return entry.is_regular_file(); }));
}

std::size_t filesInPatch(const fs::path& patch) {
    const std::vector<std::string> lines = linesOf(patch);
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return startsWith(line, "diff --git "); }));
}

bool isElision(const std::string& line) {
    return startsWith(line, "// ...") || startsWith(line, "# ...") || line == "...";
}

// Where in the lines, from `from` on, the run of lines matches longest: its start and how many of
// its lines match there. A whole match ends the search.
struct RunMatch {
    std::size_t start;
    std::size_t length;
};

RunMatch longestMatch(const std::vector<std::string>& lines, std::size_t from,
                      const std::vector<std::string>& run) {
    RunMatch best{lines.size(), 0};
    for (std::size_t start = from; start < lines.size() && best.length < run.size(); ++start) {
        std::size_t length = 0;
        while (length < run.size() && start + length < lines.size() &&
               lines[start + length] == run[length]) {
            ++length;
        }
        if (length > best.length || best.start == lines.size()) {
            best = {start, length};
        }
    }
    return best;
}

// A member written "+name(" is an operation, and one written "-name :" a field.
struct Member {
    std::string name;
    bool isOperation;
};

std::optional<Member> memberIn(const std::string& text) {
    std::smatch match;
    if (!std::regex_search(text, match, memberLine) || !match[2].matched) {
        return std::nullopt;
    }
    return Member{match[1].str(), match[2].str() == "("};
}

struct ReadmeLine {
    std::size_t number;
    std::string text;
};

class Check {
public:
    Check(fs::path treeRoot, std::string readmeName, const CodeIndex& treeCode)
        : root(std::move(treeRoot)), name(std::move(readmeName)), code(treeCode) {}

    void run(const std::vector<std::string>& lines);
    std::vector<std::string> failures() const { return failed; }

private:
    enum class Block { None, Mermaid, Excerpt, Other };

    void fail(std::size_t line, const std::string& message) {
        failed.push_back(name + ":" + std::to_string(line) + ": " + message);
    }

    void checkProse(const ReadmeLine& line);
    void checkPaths(const ReadmeLine& line);
    void checkCounts(const ReadmeLine& line);
    void checkDiagramLine(const ReadmeLine& line);
    void checkClassLine(const ReadmeLine& line, const std::string& text,
                        std::set<std::string>& checkedNames);
    void checkMember(const ReadmeLine& line, const Member& member, const std::string& className,
                     std::set<std::string>& checkedNames);
    void checkParticipant(const ReadmeLine& line, const std::string& text);
    void checkCalledNames(const ReadmeLine& line, const std::set<std::string>& checkedNames);
    void checkExcerpt();
    std::optional<std::string> nearestPath(const std::string& path) const;
    std::set<std::string> classesAndFunctions() const;

    fs::path root;
    std::string name;
    const CodeIndex& code;
    std::vector<std::string> failed;

    Block block = Block::None;
    std::string diagramKind;
    // The class whose braces the diagram is inside, if any.
    std::optional<std::string> openClass;
    std::set<std::string> labelledClasses;
    std::string excerptPath;
    std::size_t excerptPathLine = 0;
    std::vector<ReadmeLine> excerpt;
};

void Check::run(const std::vector<std::string>& lines) {
    std::size_t fenceOpenedAt = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const ReadmeLine line{index + 1, lines[index]};
        const std::string text = trimmed(line.text);
        if (block == Block::None) {
            if (startsWith(text, "```")) {
                fenceOpenedAt = line.number;
                block = text == "```mermaid" ? Block::Mermaid : Block::Other;
                diagramKind.clear();
                openClass.reset();
                labelledClasses.clear();
            } else {
                checkProse(line);
            }
            continue;
        }
        if (text == "```") {
            if (block == Block::Excerpt) {
                checkExcerpt();
            }
            block = Block::None;
        } else if (block == Block::Mermaid) {
            checkDiagramLine(line);
        } else if (block == Block::Excerpt) {
            excerpt.push_back(line);
        } else if (line.number == fenceOpenedAt + 1) {
            std::smatch source;
            if (std::regex_match(text, source, excerptSource) && pathIn(source[2].str())) {
                block = Block::Excerpt;
                excerptPath = source[2].str();
                excerptPathLine = line.number;
                excerpt.clear();
            }
        }
    }
}

void Check::checkProse(const ReadmeLine& line) {
    checkPaths(line);
    checkCounts(line);
}

void Check::checkPaths(const ReadmeLine& line) {
    for (std::sregex_iterator span(line.text.begin(), line.text.end(), inlineCode), end;
         span != end; ++span) {
        const std::optional<std::string> path = pathIn((*span)[1].str());
        if (path && !fs::exists(root / *path)) {
            fail(line.number, noSuch("path", *path, "", nearestPath(*path)));
        }
    }
}

// Each "N files" on a line counts the patch or the folder under examples/ named last before it
// in backticks, or else the first named after it.
void Check::checkCounts(const ReadmeLine& line) {
    struct Counted {
        std::ptrdiff_t position;
        std::string path;
        bool isPatch;
    };
    std::vector<Counted> counted;
    for (std::sregex_iterator span(line.text.begin(), line.text.end(), inlineCode), end;
         span != end; ++span) {
        const std::string inside = (*span)[1].str();
        std::smatch patch;
        if (std::regex_search(inside, patch, patchInExamples)) {
            counted.push_back({span->position(), patch[2].str(), true});
        } else if (std::regex_match(inside, folderInExamples)) {
            counted.push_back({span->position(), inside, false});
        }
    }
    if (counted.empty()) {
        return;
    }
    for (std::sregex_iterator count(line.text.begin(), line.text.end(), fileCount), end;
         count != end; ++count) {
        auto named = std::find_if(counted.rbegin(), counted.rend(), [&](const Counted& each) {
            return each.position < count->position();
        });
        const Counted& target = named == counted.rend() ? counted.front() : *named;
        const fs::path where = root / target.path;
        if (!fs::exists(where)) {
            fail(line.number, noSuch(target.isPatch ? "patch" : "folder", target.path, "",
                                     nearestPath(target.path)));
            continue;
        }
        const std::size_t real = target.isPatch ? filesInPatch(where) : filesInFolder(where);
        const std::string stated = (*count)[1].str();
        if (stated != std::to_string(real)) {
            fail(line.number, target.path + (target.isPatch ? " touches " : " holds ") +
                                  std::to_string(real) + " files, not " + stated);
        }
    }
}

void Check::checkDiagramLine(const ReadmeLine& line) {
    const std::string text = trimmed(line.text);
    if (text.empty() || startsWith(text, "%%")) {
        return;
    }
    if (diagramKind.empty()) {
        diagramKind = text;
        return;
    }
    // Names that a rule of their own has checked, so that each failure is reported once.
    std::set<std::string> checkedNames;
    if (diagramKind == "classDiagram") {
        checkClassLine(line, text, checkedNames);
    } else if (diagramKind == "sequenceDiagram") {
        checkParticipant(line, text);
    }
    checkCalledNames(line, checkedNames);
}

void Check::checkClassLine(const ReadmeLine& line, const std::string& text,
                           std::set<std::string>& checkedNames) {
    std::smatch match;
    if (text == "}") {
        openClass.reset();
    } else if (std::regex_match(text, match, classLine)) {
        const std::string className = match[1].str();
        const bool labelled = match[2].matched;
        if (labelled) {
            labelledClasses.insert(className);
        } else if (code.headersDefining(className).empty()) {
            fail(line.number, noSuch("class", className, "", nearest(className, code.classes())));
        }
        if (match[3].matched) {
            openClass = className;
        }
    } else if (const std::optional<Member> member = memberIn(text); member && openClass) {
        checkMember(line, *member, *openClass, checkedNames);
    } else if (std::regex_match(text, match, memberOutsideBraces)) {
        if (const std::optional<Member> outside = memberIn(match[2].str())) {
            checkMember(line, *outside, match[1].str(), checkedNames);
        }
    }
}

// A member must be declared in a header that defines its class, or, for a labelled group, in
// some header.
void Check::checkMember(const ReadmeLine& line, const Member& member, const std::string& className,
                        std::set<std::string>& checkedNames) {
    const bool labelled = labelledClasses.count(className) != 0;
    const std::vector<std::string> headers =
        labelled ? code.headers() : code.headersDefining(className);
    if (headers.empty()) {
        return;
    }
    checkedNames.insert(member.name);
    std::set<std::string> declared;
    for (const std::string& header : headers) {
        const std::set<std::string>& names =
            member.isOperation ? code.operationsIn(header) : code.fieldsIn(header);
        declared.insert(names.begin(), names.end());
    }
    if (declared.count(member.name) == 0) {
        const std::string where = labelled ? "any header" : joined(headers, " or ");
        fail(line.number, noSuch(member.isOperation ? "operation" : "field", member.name,
                                 " in " + where, nearest(member.name, declared)));
    }
}

void Check::checkParticipant(const ReadmeLine& line, const std::string& text) {
    std::smatch match;
    if (!std::regex_search(text, match, participantLine)) {
        return;
    }
    const std::string named = match[1].str();
    if (startsWith(named, "std::") || code.classes().count(named) != 0 ||
        code.functions().count(named) != 0) {
        return;
    }
    fail(line.number,
         noSuch("class or function", named, "", nearest(named, classesAndFunctions())));
}

void Check::checkCalledNames(const ReadmeLine& line, const std::set<std::string>& checkedNames) {
    const std::string unquoted = std::regex_replace(line.text, quoted, "\"\"");
    for (std::sregex_iterator called(unquoted.begin(), unquoted.end(), calledName), end;
         called != end; ++called) {
        const std::string qualification = (*called)[1].str();
        const std::string calledAs = (*called)[2].str();
        if (startsWith(qualification, "std::") || checkedNames.count(calledAs) != 0 ||
            code.functions().count(calledAs) != 0 || code.classes().count(calledAs) != 0) {
            continue;
        }
        fail(line.number,
             noSuch("operation or class", calledAs, "", nearest(calledAs, classesAndFunctions())));
    }
}

std::set<std::string> Check::classesAndFunctions() const {
    std::set<std::string> names = code.classes();
    names.insert(code.functions().begin(), code.functions().end());
    return names;
}

// The nearest of the tree's paths; for a bare file name, the path of the nearest file name, so
// that the message says where the file really is.
std::optional<std::string> Check::nearestPath(const std::string& path) const {
    if (path.find('/') != std::string::npos) {
        return nearest(path, code.paths());
    }
    std::vector<std::string> fileNames;
    std::transform(code.paths().begin(), code.paths().end(), std::back_inserter(fileNames),
                   [](const std::string& each) { return fs::path(each).filename().string(); });
    const std::optional<std::string> fileName = nearest(path, fileNames);
    if (!fileName) {
        return std::nullopt;
    }
    // Of the files with that name, the one nearest the root.
    std::optional<std::string> shortest;
    for (std::size_t index = 0; index < fileNames.size(); ++index) {
        const std::string& each = code.paths()[index];
        if (fileNames[index] == *fileName && (!shortest || each.size() < shortest->size())) {
            shortest = each;
        }
    }
    return shortest;
}

// The excerpt's lines but the blank ones, trimmed, must be the file's, in order. Between two
// elisions they must follow one another in the file as they do in the excerpt, so that no line of
// an excerpt can be taken from some other place further down.
void Check::checkExcerpt() {
    const fs::path source = root / excerptPath;
    if (!fs::is_regular_file(source)) {
        fail(excerptPathLine, noSuch("path", excerptPath, "", nearestPath(excerptPath)));
        return;
    }
    std::vector<std::string> fileLines;
    for (const std::string& each : linesOf(source)) {
        if (std::string text = trimmed(each); !text.empty()) {
            fileLines.push_back(std::move(text));
        }
    }
    // The excerpt's lines, trimmed, in runs that its elisions separate, with their README lines.
    std::vector<std::vector<std::string>> runs(1);
    std::vector<std::vector<std::size_t>> numbers(1);
    for (const ReadmeLine& line : excerpt) {
        std::string text = trimmed(line.text);
        if (isElision(text)) {
            runs.emplace_back();
            numbers.emplace_back();
        } else if (!text.empty()) {
            runs.back().push_back(std::move(text));
            numbers.back().push_back(line.number);
        }
    }
    std::size_t searchFrom = 0;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const std::vector<std::string>& run = runs[index];
        if (run.empty()) {
            continue;
        }
        const RunMatch match = longestMatch(fileLines, searchFrom, run);
        if (match.length < run.size()) {
            const std::string& wrong = run[match.length];
            std::string message = excerptPath + " has no line \"" + wrong + "\"";
            if (match.length > 0 && match.start + match.length < fileLines.size()) {
                message += " there (it has: \"" + fileLines[match.start + match.length] + "\")";
            } else if (const std::optional<std::string> close = nearest(
                           wrong, std::vector<std::string>(
                                      fileLines.begin() + static_cast<std::ptrdiff_t>(searchFrom),
                                      fileLines.end()))) {
                message += " (nearest: \"" + *close + "\")";
            }
            fail(numbers[index][match.length], message);
            return;
        }
        searchFrom = match.start + run.size();
    }
}

} // namespace

std::vector<std::string> checkReadme(const fs::path& readme) {
    const fs::path root = readme.has_parent_path() ? readme.parent_path() : fs::path(".");
    const CodeIndex code(root);
    Check check(root, readme.filename().string(), code);
    check.run(linesOf(readme));
    return check.failures();
}
