// The check's entry point: the README's prose and excerpts against the tree, each diagram handed
// to the check of its kind (Diagram.h), and its length held to the lesson's budget.

#include "tests/readme/ReadmeCheck.h"

#include "tests/readme/CodeIndex.h"
#include "tests/readme/Diagram.h"
#include "tests/readme/Markdown.h"
#include "tests/readme/PatchFiles.h"
#include "tests/readme/Pattern.h"
#include "tests/readme/Text.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const Pattern fileCount(R"((\d+) files?\b)");
const Pattern patchInExamples(R"((^|\s)(examples/[\w.-]+\.patch)($|\s))");
const Pattern folderInExamples(R"(^examples/[\w.-]+/$)");
const Pattern excerptSource(R"(^(//|#) (\S+)$)");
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

std::size_t filesInFolder(const fs::path& folder) {
    const fs::recursive_directory_iterator entries(folder);
    return static_cast<std::size_t>(
        std::count_if(fs::begin(entries), fs::end(entries),
                      [](const fs::directory_entry& entry) { return entry.is_regular_file(); }));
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

// The words of a line of prose, in lower case, without the punctuation around them.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words{""};
    for (const char character : text) {
        if (std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '-') {
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

// The number that a word of prose writes, in digits or as a word up to twenty.
std::optional<std::size_t> numberIn(const std::string& word) {
    static const std::vector<std::string> numberWords{
        "zero",     "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    if (!word.empty() && std::all_of(word.begin(), word.end(), [](char character) {
            return std::isdigit(static_cast<unsigned char>(character)) != 0;
        })) {
        return static_cast<std::size_t>(std::stoul(word));
    }
    const auto found = std::find(numberWords.begin(), numberWords.end(), word);
    return found == numberWords.end()
               ? std::nullopt
               : std::optional<std::size_t>(static_cast<std::size_t>(found - numberWords.begin()));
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
        } else if (!std::filesystem::is_directory(diagram.root / word)) {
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
    for (const MarkdownLine& line : diagram.lines) {
        const std::string text = trimmed(line.text);
        if (startsWith(text, traceLine)) {
            tracePath = trimmed(text.substr(traceLine.size()));
        } else if (std::optional<CodeIndex::Scope> given = scopeIn(diagram, line)) {
            scope = std::move(given);
        } else if (!kind && !text.empty() && !startsWith(text, "%%")) {
            kind = text;
        }
    }
    if (!scope) {
        diagram.fail(diagram.openedAt, "a diagram needs a \"%% code: FOLDER/ ...\" line: the "
                                       "folders of the program it draws");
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

// A number in prose directly before one of these words, and how the code counts it.
struct CountedNoun {
    std::vector<std::string> words;
    std::size_t count;
    std::string counted;
};

class Check {
public:
    Check(fs::path treeRoot, std::string readmeName, const CodeIndex& treeCode);

    void run(const std::vector<std::string>& lines);
    std::vector<std::string> failures() const { return failed; }

private:
    enum class Block { None, Mermaid, Excerpt, Other };

    void fail(std::size_t line, const std::string& message) {
        failed.push_back(name + ":" + std::to_string(line) + ": " + message);
    }

    void checkProse(const MarkdownLine& line);
    void checkPaths(const MarkdownLine& line);
    void checkCounts(const MarkdownLine& line);
    void checkClassNames(const MarkdownLine& line);
    std::vector<const CodeIndex::Class*> classesNamed(const MarkdownLine& line,
                                                      const std::string& written);
    void checkNumbers(const MarkdownLine& line);
    void checkExcerpt();

    fs::path root;
    std::string name;
    const CodeIndex& code;
    std::vector<CountedNoun> nouns;
    std::vector<std::string> failed;

    Block block = Block::None;
    // Set by a "<!-- code: elsewhere -->" line, until the next heading.
    bool namesOtherCode = false;
    // The last words of the paragraph's line before, for a number and its noun across lines.
    std::vector<std::string> paragraphEnd;
    std::size_t fenceOpenedAt = 0;
    std::vector<MarkdownLine> diagram;
    std::string excerptPath;
    std::size_t excerptPathLine = 0;
    std::vector<MarkdownLine> excerpt;
};

Check::Check(fs::path treeRoot, std::string readmeName, const CodeIndex& treeCode)
    : root(std::move(treeRoot)), name(std::move(readmeName)), code(treeCode) {
    const auto deriving = [this](const std::string& folder, const std::string& nameSpace,
                                 const std::string& base) {
        return static_cast<std::size_t>(std::count_if(
            code.classes().begin(), code.classes().end(), [&](const CodeIndex::Class& each) {
                return startsWith(each.header, folder) && each.scope == nameSpace &&
                       std::count(each.bases.begin(), each.bases.end(), base) != 0;
            }));
    };
    const CodeIndex::Class* factory =
        code.classIn({{"ingredients/"}, ""}, "PizzaIngredientFactory");
    const std::size_t ingredientKinds =
        factory == nullptr ? 0
                           : static_cast<std::size_t>(std::count_if(
                                 factory->members.begin(), factory->members.end(),
                                 [](const CodeIndex::Member& member) { return member.isPure; }));
    // The transcript's visits, and the kinds its customers ask for.
    const std::string ordered = "I'd like a ";
    std::size_t visits = 0;
    std::set<std::string> kinds;
    for (const std::string& line : linesOf(root / "tests/pizza_party_transcript.txt")) {
        visits += line.find(" walks into ") != std::string::npos ? 1U : 0U;
        const std::size_t order = line.find(ordered);
        if (order != std::string::npos) {
            kinds.insert(line.substr(order + ordered.size()));
        }
    }
    const auto counted = [this](std::initializer_list<const char*> phrases, std::size_t count,
                                const std::string& what) {
        for (const char* phrase : phrases) {
            nouns.push_back({wordsOf(phrase), count, what});
        }
    };
    counted({"regions", "regional shops", "shops"}, deriving("ordering/", "", "PizzaShop"),
            "classes in ordering/ deriving from PizzaShop");
    counted({"pizza kinds", "kinds of pizza"}, kinds.size(),
            "kinds ordered in tests/pizza_party_transcript.txt");
    counted({"kinds of ingredient", "ingredient kinds"}, ingredientKinds,
            "pure operations of PizzaIngredientFactory");
    counted({"ingredient types", "ingredient classes"}, deriving("ingredients/", "", "string"),
            "classes in ingredients/ deriving from std::string");
    counted({"abstract products"}, deriving("modern/ingredients/", "modern", "Ingredient"),
            "classes in modern/ingredients/ deriving from modern::Ingredient");
    counted({"customers"}, visits, "visits in tests/pizza_party_transcript.txt");
    // The longest phrase that follows a number is the one it counts.
    std::stable_sort(nouns.begin(), nouns.end(),
                     [](const CountedNoun& left, const CountedNoun& right) {
                         return left.words.size() > right.words.size();
                     });
}

void Check::run(const std::vector<std::string>& lines) {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const MarkdownLine line{index + 1, lines[index]};
        const std::string text = trimmed(line.text);
        if (block == Block::None) {
            if (startsWith(text, "```")) {
                paragraphEnd.clear();
                fenceOpenedAt = line.number;
                block = text == "```mermaid" ? Block::Mermaid : Block::Other;
                diagram.clear();
            } else {
                checkProse(line);
            }
            continue;
        }
        if (text == "```") {
            if (block == Block::Excerpt) {
                checkExcerpt();
            } else if (block == Block::Mermaid) {
                const auto report = [this](std::size_t number, const std::string& message) {
                    fail(number, message);
                };
                checkDiagram({root, code, fenceOpenedAt, diagram, {}, report});
            }
            block = Block::None;
        } else if (block == Block::Mermaid) {
            diagram.push_back(line);
        } else if (block == Block::Excerpt) {
            excerpt.push_back(line);
        } else if (line.number == fenceOpenedAt + 1) {
            const std::optional<PatternMatch> source = excerptSource.wholeMatch(text);
            if (source && pathIn(source->groups[2])) {
                block = Block::Excerpt;
                excerptPath = source->groups[2];
                excerptPathLine = line.number;
                excerpt.clear();
            }
        }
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
    checkCounts(line);
    if (text.empty() || startsWith(text, "#")) {
        paragraphEnd.clear();
        return;
    }
    if (!namesOtherCode) {
        checkClassNames(line);
    }
    checkNumbers(line);
}
void Check::checkPaths(const MarkdownLine& line) {
    for (const CodeSpan& span : codeSpansIn(line.text)) {
        const std::optional<std::string> path = pathIn(span.code);
        if (path && !fs::exists(root / *path)) {
            fail(line.number, noSuch("path", *path, "", code.nearestPath(*path)));
        }
    }
}

// Each "N files" on a line counts the patch or the folder under examples/ named last before it
// in backticks, or else the first named after it.
void Check::checkCounts(const MarkdownLine& line) {
    struct Counted {
        std::size_t position;
        std::string path;
        bool isPatch;
    };
    std::vector<Counted> counted;
    for (const CodeSpan& span : codeSpansIn(line.text)) {
        if (const std::optional<PatternMatch> patch = patchInExamples.firstMatchIn(span.code)) {
            counted.push_back({span.position, patch->groups[2], true});
        } else if (folderInExamples.matches(span.code)) {
            counted.push_back({span.position, span.code, false});
        }
    }
    if (counted.empty()) {
        return;
    }
    for (const PatternMatch& count : fileCount.matchesIn(line.text)) {
        auto named = std::find_if(counted.rbegin(), counted.rend(), [&](const Counted& each) {
            return each.position < count.position;
        });
        const Counted& target = named == counted.rend() ? counted.front() : *named;
        const fs::path where = root / target.path;
        if (!fs::exists(where)) {
            fail(line.number, noSuch(target.isPatch ? "patch" : "folder", target.path, "",
                                     code.nearestPath(target.path)));
            continue;
        }
        const std::size_t real = target.isPatch ? filesOfPatch(where).size() : filesInFolder(where);
        const std::string& stated = count.groups[1];
        if (stated != std::to_string(real)) {
            fail(line.number, target.path + (target.isPatch ? " touches " : " holds ") +
                                  std::to_string(real) + " files, not " + stated);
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

// A number directly before a noun that the code counts must be the code's count. The number may
// end the line before, in the same paragraph.
void Check::checkNumbers(const MarkdownLine& line) {
    std::vector<std::string> words = wordsOf(line.text);
    const std::size_t carried = paragraphEnd.size();
    words.insert(words.begin(), paragraphEnd.begin(), paragraphEnd.end());
    for (std::size_t index = 0; index + 1 < words.size(); ++index) {
        const std::optional<std::size_t> number = numberIn(words[index]);
        const auto noun = std::find_if(nouns.begin(), nouns.end(), [&](const CountedNoun& each) {
            return index + each.words.size() < words.size() &&
                   index + each.words.size() >= carried &&
                   std::equal(each.words.begin(), each.words.end(),
                              words.begin() + static_cast<std::ptrdiff_t>(index) + 1);
        });
        if (number && noun != nouns.end() && noun->count != *number) {
            fail(line.number, "the code has " + std::to_string(noun->count) + " " +
                                  joined(noun->words, " ") + ", not " + words[index] + " (" +
                                  noun->counted + ")");
        }
    }
    // As many words as the longest noun has.
    const std::size_t kept = std::min(words.size(), nouns.front().words.size());
    paragraphEnd.assign(words.end() - static_cast<std::ptrdiff_t>(kept), words.end());
}

// The excerpt's lines but the blank ones, trimmed, must be the file's, in order. Between two
// elisions they must follow one another in the file as they do in the excerpt, so that no line of
// an excerpt can be taken from some other place further down.
void Check::checkExcerpt() {
    const fs::path source = root / excerptPath;
    if (!fs::is_regular_file(source)) {
        fail(excerptPathLine, noSuch("path", excerptPath, "", code.nearestPath(excerptPath)));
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
    for (const MarkdownLine& line : excerpt) {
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

// The README at a tree's root is the lesson, at most 3,500 words as `wc -w` counts them: runs of
// anything but white space.
std::optional<std::string> overBudget(const fs::path& readme) {
    const std::size_t budget = 3500;
    std::ifstream input(readme, std::ios::binary);
    const auto words =
        static_cast<std::size_t>(std::distance(std::istream_iterator<std::string>(input), {}));
    const auto inThousands = [](std::size_t number) {
        std::string digits = std::to_string(number);
        for (std::size_t end = digits.size(); end > 3; end -= 3) {
            digits.insert(end - 3, ",");
        }
        return digits;
    };
    if (words <= budget || readme.filename() != "README.md") {
        return std::nullopt;
    }
    return readme.filename().string() + ": " + inThousands(words) + " words, more than the " +
           inThousands(budget) + " the lesson may have";
}

} // namespace

std::vector<std::string> checkReadme(const fs::path& readme) {
    const fs::path root = readme.has_parent_path() ? readme.parent_path() : fs::path(".");
    const CodeIndex code(root);
    Check check(root, readme.filename().string(), code);
    check.run(linesOf(readme));
    std::vector<std::string> failures = check.failures();
    if (std::optional<std::string> tooLong = overBudget(readme)) {
        failures.push_back(std::move(*tooLong));
    }
    return failures;
}
