#include "tests/readme/ReadmeCheck.h"

#include "tests/readme/CodeIndex.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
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

// The C++ name, "::" allowed, at the start of the text.
std::string leadingName(const std::string& text) {
    std::size_t end = 0;
    while (end < text.size()) {
        if (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_') {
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

bool isStandard(const std::string& name) {
    return startsWith(name, "std::");
}

// A type as mermaid writes it, in typeSpelling: "&ast;" is "*", and "~T~" is "<T>".
std::string mermaidType(std::string text) {
    for (std::size_t found = text.find("&ast;"); found != std::string::npos;
         found = text.find("&ast;")) {
        text.replace(found, 5, "*");
    }
    bool opens = true;
    for (char& character : text) {
        if (character == '~') {
            character = opens ? '<' : '>';
            opens = !opens;
        }
    }
    return typeSpelling(text);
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

struct ReadmeLine {
    std::size_t number;
    std::string text;
};

// What a diagram's "%% code:" line says: the folders whose headers define the diagram's classes,
// and the namespace its unqualified names are in.
struct CodeScope {
    std::vector<std::string> folders;
    std::string nameSpace;
};

std::string describe(const CodeScope& scope) {
    return joined(scope.folders, " ") +
           (scope.nameSpace.empty() ? "" : " namespace " + scope.nameSpace);
}

// One call of a uftrace replay: the function that made it, the one called, as qualified as the
// trace writes them, and the trace's line.
struct TracedCall {
    std::string caller;
    std::string callee;
    std::size_t line;
};

// "NAME() {" enters a function, "NAME();" calls one that calls no other, "} /* NAME */" leaves.
std::vector<TracedCall> callsIn(const fs::path& trace) {
    std::vector<TracedCall> calls;
    std::vector<std::string> callers;
    const std::vector<std::string> lines = linesOf(trace);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string text = trimmed(lines[index]);
        const std::size_t parentheses = text.find("()");
        if (startsWith(text, "}")) {
            if (!callers.empty()) {
                callers.pop_back();
            }
        } else if (parentheses != std::string::npos) {
            std::string callee = text.substr(0, parentheses);
            if (endsWith(callee, "::cxx11")) {
                callee.resize(callee.size() - 7);
            }
            calls.push_back({callers.empty() ? "" : callers.back(), callee, index + 1});
            if (endsWith(text, "{")) {
                callers.push_back(callee);
            }
        }
    }
    return calls;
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

    // A sequence diagram's participant: a class of the diagram's code, or a traced function.
    struct Participant {
        std::string name;
        const CodeIndex::Class* ofClass;
    };

    void fail(std::size_t line, const std::string& message) {
        failed.push_back(name + ":" + std::to_string(line) + ": " + message);
    }
    void cannotRead(const ReadmeLine& line) {
        fail(line.number, "the check cannot read this line: " + trimmed(line.text));
    }

    void checkProse(const ReadmeLine& line);
    void checkPaths(const ReadmeLine& line);
    void checkCounts(const ReadmeLine& line);
    void checkClassNames(const ReadmeLine& line);
    void checkNumbers(const ReadmeLine& line);
    void checkDiagram();
    void checkClassDiagram(const CodeScope& scope);
    std::vector<std::string> checkBox(const ReadmeLine& line, const CodeScope& scope,
                                      const std::string& box);
    void checkMember(const ReadmeLine& line, const CodeScope& scope,
                     const std::vector<std::string>& classNames, const std::string& member);
    bool checkClassExists(const ReadmeLine& line, const CodeScope& scope,
                          const std::string& className);
    void checkSequenceDiagram(const CodeScope& scope, const std::string& tracePath);
    void checkExcerpt();

    const CodeIndex::Class* classIn(const CodeScope& scope, const std::string& className) const;
    const CodeIndex::Class* classNamed(const std::string& written) const;
    bool derivesFrom(const CodeScope& scope, const CodeIndex::Class& derived,
                     const CodeIndex::Class& base) const;
    bool plays(const CodeScope& scope, const Participant& participant,
               const std::string& function) const;
    std::optional<std::string> nearestPath(const std::string& path) const;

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
    std::vector<ReadmeLine> diagram;
    std::size_t diagramOpenedAt = 0;
    std::string excerptPath;
    std::size_t excerptPathLine = 0;
    std::vector<ReadmeLine> excerpt;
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
    const CodeIndex::Class* factory = classIn({{"ingredients/"}, ""}, "PizzaIngredientFactory");
    const std::size_t ingredientKinds =
        factory == nullptr ? 0
                           : static_cast<std::size_t>(std::count_if(
                                 factory->members.begin(), factory->members.end(),
                                 [](const CodeIndex::Member& member) { return member.isPure; }));
    const std::vector<std::string> transcript = linesOf(root / "tests/pizza_party_transcript.txt");
    const auto visits = static_cast<std::size_t>(
        std::count_if(transcript.begin(), transcript.end(), [](const std::string& line) {
            return line.find(" walks into ") != std::string::npos;
        }));
    const std::string shops = "classes in ordering/ deriving from PizzaShop";
    const std::string kinds = "classes in pizzas/ deriving from Pizza";
    const std::string ingredients = "pure operations of PizzaIngredientFactory";
    const std::string types = "classes in ingredients/ deriving from std::string";
    nouns = {{{"regions"}, deriving("ordering/", "", "PizzaShop"), shops},
             {{"regional", "shops"}, deriving("ordering/", "", "PizzaShop"), shops},
             {{"shops"}, deriving("ordering/", "", "PizzaShop"), shops},
             {{"pizza", "kinds"}, deriving("pizzas/", "", "Pizza"), kinds},
             {{"kinds", "of", "pizza"}, deriving("pizzas/", "", "Pizza"), kinds},
             {{"kinds", "of", "ingredient"}, ingredientKinds, ingredients},
             {{"ingredient", "kinds"}, ingredientKinds, ingredients},
             {{"ingredient", "types"}, deriving("ingredients/", "", "string"), types},
             {{"ingredient", "classes"}, deriving("ingredients/", "", "string"), types},
             {{"abstract", "products"},
              deriving("modern/ingredients/", "modern", "Ingredient"),
              "classes in modern/ingredients/ deriving from modern::Ingredient"},
             {{"customers"}, visits, "visits in tests/pizza_party_transcript.txt"}};
    // The longest phrase that follows a number is the one it counts.
    std::stable_sort(nouns.begin(), nouns.end(),
                     [](const CountedNoun& left, const CountedNoun& right) {
                         return left.words.size() > right.words.size();
                     });
}

void Check::run(const std::vector<std::string>& lines) {
    std::size_t fenceOpenedAt = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const ReadmeLine line{index + 1, lines[index]};
        const std::string text = trimmed(line.text);
        if (block == Block::None) {
            if (startsWith(text, "```")) {
                paragraphEnd.clear();
                fenceOpenedAt = line.number;
                block = text == "```mermaid" ? Block::Mermaid : Block::Other;
                diagram.clear();
                diagramOpenedAt = line.number;
            } else {
                checkProse(line);
            }
            continue;
        }
        if (text == "```") {
            if (block == Block::Excerpt) {
                checkExcerpt();
            } else if (block == Block::Mermaid) {
                checkDiagram();
            }
            block = Block::None;
        } else if (block == Block::Mermaid) {
            diagram.push_back(line);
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

// The C++ names in a text, "::" allowed: "CheesePizza, ClamPizza" and "std::string" are names.
std::vector<std::string> namesIn(const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t position = 0; position < text.size();) {
        const std::string found = leadingName(text.substr(position));
        if (found.empty()) {
            ++position;
        } else {
            names.push_back(found);
            position += found.size();
        }
    }
    return names;
}

bool isCapitalised(const std::string& word) {
    return !word.empty() && std::isupper(static_cast<unsigned char>(word.front())) != 0;
}

// Inline code that names a class ("CheesePizza", "modern::Ingredient", and "PizzaShop::orderPizza"
// naming a member too) must name a class of the tree, and a member of it. In a table row, each
// header or source must be the file of a class that the row names.
void Check::checkClassNames(const ReadmeLine& line) {
    std::vector<const CodeIndex::Class*> named;
    std::vector<std::string> files;
    for (std::sregex_iterator span(line.text.begin(), line.text.end(), inlineCode), end;
         span != end; ++span) {
        const std::string inside = (*span)[1].str();
        if (const std::optional<std::string> path = pathIn(inside)) {
            if (endsWith(*path, ".h") || endsWith(*path, ".cpp")) {
                files.push_back(*path);
            }
            continue;
        }
        std::vector<std::string> parts;
        for (std::size_t start = 0; start <= inside.size();) {
            const std::size_t split = std::min(inside.find("::", start), inside.size());
            parts.push_back(inside.substr(start, split - start));
            start = split + 2;
        }
        if (leadingName(inside) != inside || isStandard(inside) ||
            std::any_of(parts.begin(), parts.end(),
                        [](const std::string& part) { return !isName(part); }) ||
            std::none_of(parts.begin(), parts.end(), isCapitalised)) {
            continue;
        }
        // The longest start of the name that names a class; a member of it may follow.
        std::size_t classParts = parts.size() + 1;
        std::vector<const CodeIndex::Class*> classes;
        while (classes.empty() && --classParts > 0) {
            const std::string written = joined(
                {parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(classParts)}, "::");
            for (const CodeIndex::Class& each : code.classes()) {
                if (each.qualifiedName() == written ||
                    endsWith(each.qualifiedName(), "::" + written)) {
                    classes.push_back(&each);
                }
            }
        }
        if (classes.empty()) {
            std::set<std::string> classNames;
            for (const CodeIndex::Class& each : code.classes()) {
                classNames.insert(each.qualifiedName());
            }
            fail(line.number, noSuch("class", inside, "", nearest(inside, classNames)));
            continue;
        }
        named.insert(named.end(), classes.begin(), classes.end());
        if (classParts + 1 == parts.size()) {
            const std::string& member = parts.back();
            std::set<std::string> members;
            for (const CodeIndex::Class* each : classes) {
                for (const CodeIndex::Member& declared : each->members) {
                    members.insert(declared.name);
                }
            }
            if (members.count(member) == 0) {
                fail(line.number, noSuch("member", member, " in " + classes.front()->name,
                                         nearest(member, members)));
            }
        }
    }
    if (!startsWith(trimmed(line.text), "|")) {
        return;
    }
    for (const std::string& file : files) {
        const std::string header = fs::path(file).replace_extension(".h").generic_string();
        if (std::none_of(named.begin(), named.end(),
                         [&](const CodeIndex::Class* each) { return each->header == header; })) {
            fail(line.number, file + " is the file of no class that this row names");
        }
    }
}

// A number directly before a noun that the code counts must be the code's count. The number may
// end the line before, in the same paragraph.
void Check::checkNumbers(const ReadmeLine& line) {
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

void Check::checkDiagram() {
    std::optional<CodeScope> scope;
    std::string tracePath;
    std::optional<ReadmeLine> kind;
    for (const ReadmeLine& line : diagram) {
        const std::string text = trimmed(line.text);
        if (startsWith(text, "%% code:")) {
            scope = CodeScope{};
            std::istringstream given(text.substr(8));
            for (std::string word; given >> word;) {
                if (word == "namespace" && given >> scope->nameSpace) {
                    continue;
                }
                if (!endsWith(word, "/")) {
                    cannotRead(line);
                } else if (!fs::is_directory(root / word)) {
                    fail(line.number, noSuch("folder", word, "", nearestPath(word)));
                } else {
                    scope->folders.push_back(word);
                }
            }
        } else if (startsWith(text, "%% trace:")) {
            tracePath = trimmed(text.substr(9));
        } else if (!kind && !text.empty() && !startsWith(text, "%%")) {
            kind = line;
        }
    }
    if (!scope) {
        fail(diagramOpenedAt, "a diagram needs a \"%% code: FOLDER/ ...\" line: the folders of "
                              "the program it draws");
    } else if (kind && trimmed(kind->text) == "classDiagram") {
        checkClassDiagram(*scope);
    } else if (kind && trimmed(kind->text) == "sequenceDiagram") {
        checkSequenceDiagram(*scope, tracePath);
    } else if (kind) {
        cannotRead(*kind);
    }
}

void Check::checkClassDiagram(const CodeScope& scope) {
    // Each box that a "class" line declares, and the classes it stands for.
    std::map<std::string, std::vector<std::string>> boxes;
    for (const ReadmeLine& line : diagram) {
        const std::string text = trimmed(line.text);
        if (startsWith(text, "class ")) {
            const std::string declared = trimmed(text.substr(6));
            boxes[leadingName(declared)] = checkBox(line, scope, declared);
        }
    }
    const auto classesOf = [&boxes](const std::string& box) {
        const auto found = boxes.find(box);
        return found == boxes.end() ? std::vector<std::string>{box} : found->second;
    };
    static const std::set<std::string> inheritsLeft{"<|--", "<|.."};
    static const std::set<std::string> inheritsRight{"--|>", "..|>"};
    static const std::set<std::string> otherArrows{"-->", "<--", "..>", "<..", "--",
                                                   "..",  "*--", "--*", "o--", "--o"};
    std::optional<std::string> openBox;
    for (const ReadmeLine& line : diagram) {
        const std::string text = trimmed(line.text);
        const std::string first = leadingName(text);
        const std::string rest = trimmed(text.substr(first.size()));
        if (text.empty() || startsWith(text, "%%") || startsWith(text, "<<") ||
            first == "classDiagram" || first == "direction") {
            continue;
        }
        if (first == "class") {
            openBox =
                endsWith(text, "{") ? std::optional<std::string>(leadingName(rest)) : std::nullopt;
        } else if (text == "}") {
            openBox.reset();
        } else if (openBox && std::string("+-#~").find(text.front()) != std::string::npos) {
            checkMember(line, scope, classesOf(*openBox), text.substr(1));
        } else if (!first.empty() && startsWith(rest, ":")) {
            const std::string member = trimmed(rest.substr(1));
            const bool marked =
                !member.empty() && std::string("+-#~").find(member.front()) != std::string::npos;
            if (boxes.count(first) != 0 || checkClassExists(line, scope, first)) {
                checkMember(line, scope, classesOf(first), member.substr(marked ? 1 : 0));
            }
        } else {
            const std::string arrow = rest.substr(0, rest.find(' '));
            const std::string afterArrow = trimmed(rest.substr(arrow.size()));
            const std::string second = leadingName(afterArrow);
            const std::string label = trimmed(afterArrow.substr(second.size()));
            const bool basesLeft = inheritsLeft.count(arrow) != 0;
            const bool inherits = basesLeft || inheritsRight.count(arrow) != 0;
            if (first.empty() || second.empty() || (!inherits && otherArrows.count(arrow) == 0) ||
                !(label.empty() || startsWith(label, ":"))) {
                cannotRead(line);
                continue;
            }
            bool endsExist = true;
            for (const std::string& end : {first, second}) {
                endsExist =
                    (boxes.count(end) != 0 || checkClassExists(line, scope, end)) && endsExist;
            }
            if (!inherits || !endsExist) {
                continue;
            }
            for (const std::string& derivedName : classesOf(basesLeft ? second : first)) {
                const CodeIndex::Class* derived = classIn(scope, derivedName);
                for (const std::string& base : derived == nullptr
                                                   ? std::vector<std::string>{}
                                                   : classesOf(basesLeft ? first : second)) {
                    const std::string spelt = lastComponent(typeSpelling(base));
                    if (std::none_of(derived->bases.begin(), derived->bases.end(),
                                     [&](const std::string& each) {
                                         return lastComponent(each) == spelt;
                                     })) {
                        fail(line.number,
                             derived->qualifiedName() + " does not derive from " + base +
                                 (derived->bases.empty()
                                      ? " (it has no base)"
                                      : " (its bases: " + joined(derived->bases, ", ") + ")"));
                    }
                }
            }
        }
    }
}

// The classes that a "class" line's box stands for: those its label names, capitalised or
// std::, or else the box's own name. Each must be a class of the diagram's code.
std::vector<std::string> Check::checkBox(const ReadmeLine& line, const CodeScope& scope,
                                         const std::string& declared) {
    const std::string box = leadingName(declared);
    std::string after = trimmed(declared.substr(box.size()));
    std::vector<std::string> classNames{box};
    if (startsWith(after, "[\"") && after.find("\"]") != std::string::npos) {
        const std::size_t close = after.find("\"]");
        classNames.clear();
        for (const std::string& word : namesIn(after.substr(2, close - 2))) {
            if (isCapitalised(word) || isStandard(word)) {
                classNames.push_back(word);
            }
        }
        if (classNames.empty()) {
            fail(line.number, "the label of " + box +
                                  " names no class: a label's class names are capitalised, "
                                  "and its prose is in lower case");
        }
        after = trimmed(after.substr(close + 2));
    }
    if (box.empty() || !(after.empty() || after == "{")) {
        cannotRead(line);
        return {};
    }
    std::vector<std::string> existing;
    std::copy_if(classNames.begin(), classNames.end(), std::back_inserter(existing),
                 [&](const std::string& each) { return checkClassExists(line, scope, each); });
    return existing;
}

// "name(arguments)", then "*" if it is abstract, then its return type; or "name : type". Each
// class of the box must declare it itself, as drawn.
void Check::checkMember(const ReadmeLine& line, const CodeScope& scope,
                        const std::vector<std::string>& classNames, const std::string& member) {
    const std::string memberName = leadingName(member);
    const std::string after = member.substr(memberName.size());
    const bool isOperation = startsWith(after, "(");
    const std::size_t close = after.find(')');
    std::string type;
    bool isAbstract = false;
    if (!memberName.empty() && isOperation && close != std::string::npos) {
        const std::string rest = after.substr(close + 1);
        isAbstract = startsWith(rest, "*");
        type = mermaidType(rest.substr(isAbstract || startsWith(rest, "$") ? 1 : 0));
    } else if (!memberName.empty() && !isOperation && startsWith(trimmed(after), ":")) {
        type = mermaidType(trimmed(after).substr(1));
    } else {
        cannotRead(line);
        return;
    }
    const auto shown = [](const std::string& spelt) { return spelt.empty() ? "void" : spelt; };
    for (const std::string& className : classNames) {
        const CodeIndex::Class* owner = classIn(scope, className);
        if (owner == nullptr) {
            continue;
        }
        std::set<std::string> sameKind;
        std::vector<const CodeIndex::Member*> declared;
        for (const CodeIndex::Member& each : owner->members) {
            if (each.isFunction == isOperation) {
                sameKind.insert(each.name);
                if (each.name == memberName) {
                    declared.push_back(&each);
                }
            }
        }
        const std::string qualified = owner->qualifiedName() + "::" + memberName;
        const auto agrees = [&](const CodeIndex::Member* each) {
            return shown(each->type) == shown(type) || (type.empty() && each->type.empty());
        };
        if (declared.empty()) {
            fail(line.number, noSuch(isOperation ? "operation" : "field", memberName,
                                     " in " + owner->qualifiedName() + " (" + owner->header + ")",
                                     nearest(memberName, sameKind)));
        } else if (std::none_of(
                       declared.begin(), declared.end(),
                       [&](const CodeIndex::Member* each) { return each->isPure == isAbstract; })) {
            fail(line.number, qualified + (isAbstract ? " is not pure virtual: drop the \"*\""
                                                      : " is pure virtual (= 0): mark it \"*\""));
        } else if (std::none_of(declared.begin(), declared.end(), agrees)) {
            fail(line.number, qualified + (isOperation ? " returns " : " has type ") +
                                  shown(declared.front()->type) + ", not " + shown(type));
        }
    }
}

bool Check::checkClassExists(const ReadmeLine& line, const CodeScope& scope,
                             const std::string& className) {
    if (isStandard(className) || classIn(scope, className) != nullptr) {
        return true;
    }
    std::set<std::string> inScope;
    for (const CodeIndex::Class& each : code.classes()) {
        if (classIn(scope, each.name) == &each) {
            inScope.insert(each.name);
        }
    }
    fail(line.number,
         noSuch("class", className, " in " + describe(scope), nearest(className, inScope)));
    return false;
}

// Each message "A->>B: ..." is the calls it names, "name(", each made from A's functions to B's,
// in the trace's order, within one stretch: from the first call that the diagram names to that
// function's next call from the same caller. Returns ("-->>") and notes are no calls.
void Check::checkSequenceDiagram(const CodeScope& scope, const std::string& tracePath) {
    if (tracePath.empty()) {
        fail(diagramOpenedAt, "a sequence diagram needs a \"%% trace: FILE\" line: the call "
                              "trace it draws");
        return;
    }
    if (!fs::is_regular_file(root / tracePath)) {
        fail(diagramOpenedAt, noSuch("path", tracePath, "", nearestPath(tracePath)));
        return;
    }
    const std::vector<TracedCall> calls = callsIn(root / tracePath);
    std::set<std::string> traced;
    for (const TracedCall& call : calls) {
        traced.insert(lastComponent(call.callee));
    }
    std::map<std::string, Participant> participants;
    // Those whose failure is reported already, once.
    std::set<std::string> unknown;
    bool started = false;
    std::size_t next = 0;
    std::size_t stretchStart = 0;
    std::size_t stretchEnd = calls.size();
    for (const ReadmeLine& line : diagram) {
        const std::string text = trimmed(line.text);
        const std::string first = leadingName(text);
        const std::string rest = trimmed(text.substr(first.size()));
        if (text.empty() || startsWith(text, "%%") || first == "sequenceDiagram" ||
            first == "Note") {
            continue;
        }
        if (first == "participant") {
            const std::string alias = leadingName(rest);
            const std::string afterAlias = trimmed(rest.substr(alias.size()));
            const std::string named =
                startsWith(afterAlias, "as ") ? leadingName(trimmed(afterAlias.substr(3))) : alias;
            const CodeIndex::Class* ofClass = classIn(scope, named);
            if (ofClass != nullptr || traced.count(named) != 0) {
                participants[alias] = {named, ofClass};
            } else {
                std::set<std::string> names = traced;
                for (const CodeIndex::Class& each : code.classes()) {
                    if (classIn(scope, each.name) == &each) {
                        names.insert(each.name);
                    }
                }
                fail(line.number,
                     noSuch("class or traced function", named,
                            " in " + describe(scope) + " or " + tracePath, nearest(named, names)));
                unknown.insert(alias);
            }
            continue;
        }
        const std::string arrow = rest.substr(0, rest.find_first_not_of("-<>"));
        const std::string afterArrow = rest.substr(arrow.size());
        const std::string to = leadingName(afterArrow);
        const std::string message = trimmed(afterArrow.substr(to.size()));
        if (first.empty() || to.empty() || !startsWith(message, ":") ||
            (arrow != "->>" && arrow != "-->>")) {
            cannotRead(line);
            continue;
        }
        const auto from = participants.find(first);
        const auto target = participants.find(to);
        if (unknown.count(first) != 0 || unknown.count(to) != 0) {
            continue;
        }
        if (from == participants.end() || target == participants.end()) {
            fail(line.number, "no participant " + (from == participants.end() ? first : to));
            continue;
        }
        if (arrow == "-->>") {
            continue;
        }
        const std::vector<std::string> tokens = codeTokens(message.substr(1));
        for (std::size_t index = 0; index + 1 < tokens.size(); ++index) {
            const bool standard = index >= 3 && tokens[index - 3] == "std";
            if (!isName(tokens[index]) || tokens[index + 1] != "(" || standard) {
                continue;
            }
            const std::string& called = tokens[index];
            const auto stretch = [&](std::size_t position) {
                return calls.begin() + static_cast<std::ptrdiff_t>(position);
            };
            const auto found =
                std::find_if(stretch(next), stretch(stretchEnd), [&](const TracedCall& call) {
                    return lastComponent(call.callee) == called &&
                           plays(scope, from->second, call.caller) &&
                           plays(scope, target->second, call.callee);
                });
            if (found == stretch(stretchEnd)) {
                // Where the stretch makes a call of that name, if it does, else the nearest name.
                const auto elsewhere = std::find_if(
                    stretch(stretchStart), stretch(stretchEnd),
                    [&](const TracedCall& call) { return lastComponent(call.callee) == called; });
                std::set<std::string> names;
                std::transform(stretch(stretchStart), stretch(stretchEnd),
                               std::inserter(names, names.end()),
                               [](const TracedCall& call) { return lastComponent(call.callee); });
                const std::optional<std::string> close = nearest(called, names);
                fail(
                    line.number,
                    tracePath + " has no call " + called + "() from " + first + " (" +
                        from->second.name + ") to " + to + " (" + target->second.name + ")" +
                        (started ? " after its line " + std::to_string(calls[next - 1].line) : "") +
                        (elsewhere != stretch(stretchEnd)
                             ? " (its line " + std::to_string(elsewhere->line) + " is " +
                                   elsewhere->callee + " called from " + elsewhere->caller + ")"
                         : close ? " (nearest: " + *close + ")"
                                 : ""));
                continue;
            }
            if (!started) {
                started = true;
                stretchStart = static_cast<std::size_t>(found - calls.begin());
                stretchEnd =
                    static_cast<std::size_t>(std::find_if(found + 1, calls.end(),
                                                          [&](const TracedCall& call) {
                                                              return call.callee == found->callee &&
                                                                     call.caller == found->caller;
                                                          }) -
                                             calls.begin());
            }
            next = static_cast<std::size_t>(found - calls.begin()) + 1;
        }
    }
}

// The class of that name, or qualified name, that a header in the scope's folders defines in its
// namespace.
const CodeIndex::Class* Check::classIn(const CodeScope& scope, const std::string& className) const {
    std::vector<std::string> written{className};
    if (!scope.nameSpace.empty()) {
        written.insert(written.begin(), scope.nameSpace + "::" + className);
    }
    for (const std::string& each : written) {
        for (const CodeIndex::Class& found : code.classes()) {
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

bool Check::derivesFrom(const CodeScope& scope, const CodeIndex::Class& derived,
                        const CodeIndex::Class& base) const {
    return std::any_of(derived.bases.begin(), derived.bases.end(), [&](const std::string& each) {
        const CodeIndex::Class* direct = classIn(scope, each);
        return direct != nullptr && (direct == &base || derivesFrom(scope, *direct, base));
    });
}

// Whether a traced function is the participant's: a function of its class or of a class that
// its class derives from; for a function participant, that function.
bool Check::plays(const CodeScope& scope, const Participant& participant,
                  const std::string& function) const {
    const std::size_t split = function.rfind("::");
    if (participant.ofClass == nullptr) {
        return lastComponent(function) == participant.name;
    }
    const CodeIndex::Class* owner =
        split == std::string::npos ? nullptr : classIn(scope, function.substr(0, split));
    return owner != nullptr &&
           (owner == participant.ofClass || derivesFrom(scope, *participant.ofClass, *owner));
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
