#include "tests/readme/ReadmeCheck.h"

#include "tests/readme/CodeIndex.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <initializer_list>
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
    const std::string asterisk = "&ast;";
    for (std::size_t found = text.find(asterisk); found != std::string::npos;
         found = text.find(asterisk)) {
        text.replace(found, asterisk.size(), "*");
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
            // The ABI tag that g++ gives a function returning a std::string is no part of its name.
            const std::string abiTag = "::cxx11";
            std::string callee = text.substr(0, parentheses);
            if (endsWith(callee, abiTag)) {
                callee.resize(callee.size() - abiTag.size());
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

// A diagram line as the check reads it: a name, the marks after it, a second name, and the rest.
// "A <|-- B : label", "A->>B: text", "Name : +member()", "+name(kind)* Type", "class Name[...]".
struct Statement {
    std::string first;
    std::string mark;
    std::string second;
    std::string rest;
};

Statement statementOf(const std::string& text) {
    Statement read{leadingName(text), "", "", ""};
    std::size_t position = text.find_first_not_of(' ', read.first.size());
    while (position < text.size() && text[position] != ' ' &&
           leadingName(text.substr(position)).empty()) {
        read.mark += text[position++];
    }
    position = std::min(text.find_first_not_of(' ', position), text.size());
    read.second = leadingName(text.substr(position));
    read.rest = trimmed(text.substr(position + read.second.size()));
    return read;
}

// The names that a message's text follows with "(", outside its quotes, std:: names left out.
std::vector<std::string> callsNamedIn(const std::string& text) {
    const std::vector<std::string> tokens = codeTokens(text);
    std::vector<std::string> called;
    for (std::size_t index = 0; index + 1 < tokens.size(); ++index) {
        const bool isStandardName = index >= 3 && tokens[index - 3] == "std";
        if (isName(tokens[index]) && tokens[index + 1] == "(" && !isStandardName) {
            called.push_back(tokens[index]);
        }
    }
    return called;
}

bool isVisibility(const std::string& mark) {
    return mark.size() == 1 && std::string("+-#~").find(mark) != std::string::npos;
}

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
        const CodeIndex::Class* ofClass = nullptr;
    };

    // A message's two ends, as the diagram names them and as they resolved.
    struct Message {
        std::string fromAlias;
        const Participant* from;
        std::string toAlias;
        const Participant* to;
    };

    // The calls of the trace that a sequence diagram draws: from the first call it names to that
    // function's next call from the same caller; and the call after the last one matched.
    struct TraceStretch {
        std::vector<TracedCall> calls;
        std::size_t start = 0;
        std::size_t end = 0;
        std::size_t next = 0;
        bool started = false;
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
    std::vector<const CodeIndex::Class*> classesNamed(const ReadmeLine& line,
                                                      const std::string& written);
    void checkNumbers(const ReadmeLine& line);
    void checkDiagram();
    std::optional<CodeScope> scopeIn(const ReadmeLine& line);
    void checkClassDiagram(const CodeScope& scope);
    std::vector<std::string> checkBox(const ReadmeLine& line, const CodeScope& scope,
                                      const Statement& declared);
    void checkMember(const ReadmeLine& line, const CodeScope& scope,
                     const std::vector<std::string>& classNames, const Statement& member);
    void checkRelation(const ReadmeLine& line, const CodeScope& scope, const Statement& relation,
                       const std::map<std::string, std::vector<std::string>>& boxes);
    void checkBases(const ReadmeLine& line, const CodeScope& scope, const std::string& derivedName,
                    const std::vector<std::string>& baseNames);
    bool checkClassExists(const ReadmeLine& line, const CodeScope& scope,
                          const std::string& className);
    void checkSequenceDiagram(const CodeScope& scope, const std::string& tracePath);
    bool hasTrace(const std::string& tracePath);
    std::optional<Participant> participantIn(const ReadmeLine& line, const CodeScope& scope,
                                             const Statement& declared,
                                             const std::string& tracePath,
                                             const std::vector<TracedCall>& calls);
    void checkCall(const ReadmeLine& line, const CodeScope& scope, const std::string& tracePath,
                   TraceStretch& stretch, const Message& message, const std::string& called);
    void checkExcerpt();

    const CodeIndex::Class* classIn(const CodeScope& scope, const std::string& className) const;
    std::set<std::string> classNamesIn(const CodeScope& scope) const;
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
        if (!found.empty()) {
            names.push_back(found);
        }
        position += std::max<std::size_t>(found.size(), 1);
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
        const std::optional<std::string> path = pathIn(inside);
        if (path && (endsWith(*path, ".h") || endsWith(*path, ".cpp"))) {
            files.push_back(*path);
        } else if (!path && leadingName(inside) == inside && !isStandard(inside)) {
            const std::vector<const CodeIndex::Class*> classes = classesNamed(line, inside);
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
std::vector<const CodeIndex::Class*> Check::classesNamed(const ReadmeLine& line,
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
    std::optional<std::string> kind;
    const std::string traceLine = "%% trace:";
    for (const ReadmeLine& line : diagram) {
        const std::string text = trimmed(line.text);
        if (startsWith(text, traceLine)) {
            tracePath = trimmed(text.substr(traceLine.size()));
        } else if (std::optional<CodeScope> given = scopeIn(line)) {
            scope = std::move(given);
        } else if (!kind && !text.empty() && !startsWith(text, "%%")) {
            kind = text;
        }
    }
    if (!scope) {
        fail(diagramOpenedAt, "a diagram needs a \"%% code: FOLDER/ ...\" line: the folders of "
                              "the program it draws");
    } else if (kind == "classDiagram") {
        checkClassDiagram(*scope);
    } else if (kind == "sequenceDiagram") {
        checkSequenceDiagram(*scope, tracePath);
    } else if (kind) {
        fail(diagramOpenedAt, "the check reads a classDiagram or a sequenceDiagram, not " + *kind);
    }
}

// What a "%% code: FOLDER/ ... [namespace NAME]" line says, if it is one.
std::optional<CodeScope> Check::scopeIn(const ReadmeLine& line) {
    const std::string codeLine = "%% code:";
    const std::string text = trimmed(line.text);
    if (!startsWith(text, codeLine)) {
        return std::nullopt;
    }
    CodeScope scope;
    std::istringstream given(text.substr(codeLine.size()));
    for (std::string word; given >> word;) {
        if (word == "namespace" && given >> scope.nameSpace) {
            continue;
        }
        if (!endsWith(word, "/")) {
            cannotRead(line);
        } else if (!fs::is_directory(root / word)) {
            fail(line.number, noSuch("folder", word, "", nearestPath(word)));
        } else {
            scope.folders.push_back(word);
        }
    }
    return scope;
}

void Check::checkClassDiagram(const CodeScope& scope) {
    // Each box that a "class" line declares, and the classes it stands for.
    std::map<std::string, std::vector<std::string>> boxes;
    for (const ReadmeLine& line : diagram) {
        const Statement declared = statementOf(trimmed(line.text));
        if (declared.first == "class" && declared.mark.empty()) {
            boxes[declared.second] = checkBox(line, scope, declared);
        }
    }
    const auto classesOf = [&boxes](const std::string& box) {
        const auto found = boxes.find(box);
        return found == boxes.end() ? std::vector<std::string>{box} : found->second;
    };
    std::optional<std::string> openBox;
    for (const ReadmeLine& line : diagram) {
        const std::string text = trimmed(line.text);
        const Statement read = statementOf(text);
        if (read.first == "class") {
            openBox = endsWith(text, "{") ? std::optional<std::string>(read.second) : std::nullopt;
        } else if (text == "}") {
            openBox.reset();
        } else if (openBox && read.first.empty() && isVisibility(read.mark)) {
            checkMember(line, scope, classesOf(*openBox), read);
        } else if (read.mark == ":" && read.second.empty()) {
            if (boxes.count(read.first) != 0 || checkClassExists(line, scope, read.first)) {
                checkMember(line, scope, classesOf(read.first), statementOf(read.rest));
            }
        } else if (!text.empty() && read.mark != "%%" && read.mark != "<<" &&
                   read.first != "classDiagram" && read.first != "direction") {
            checkRelation(line, scope, read, boxes);
        }
    }
}

// The classes that a "class" line's box stands for: those its label names, capitalised or
// std::, or else the box's own name. Each must be a class of the diagram's code.
std::vector<std::string> Check::checkBox(const ReadmeLine& line, const CodeScope& scope,
                                         const Statement& declared) {
    std::string after = declared.rest;
    std::vector<std::string> classNames{declared.second};
    const std::size_t close = after.find("\"]");
    if (startsWith(after, "[\"") && close != std::string::npos) {
        classNames.clear();
        for (const std::string& word : namesIn(after.substr(2, close - 2))) {
            if (isCapitalised(word) || isStandard(word)) {
                classNames.push_back(word);
            }
        }
        if (classNames.empty()) {
            fail(line.number, "the label of " + declared.second +
                                  " names no class: a label's class names are capitalised, "
                                  "and its prose is in lower case");
        }
        after = trimmed(after.substr(close + 2));
    }
    if (declared.second.empty() || !(after.empty() || after == "{")) {
        cannotRead(line);
        return {};
    }
    std::vector<std::string> existing;
    std::copy_if(classNames.begin(), classNames.end(), std::back_inserter(existing),
                 [&](const std::string& each) { return checkClassExists(line, scope, each); });
    return existing;
}

// A member as a class diagram draws it.
struct DrawnMember {
    std::string name;
    bool isOperation;
    bool isAbstract;
    std::string type;
};

std::string shownType(const std::string& spelt) {
    return spelt.empty() ? "void" : spelt;
}

// How the class's own declarations of the member disagree with the drawing, if they do.
std::optional<std::string> disagreement(const CodeIndex::Class& owner, const DrawnMember& drawn) {
    std::set<std::string> sameKind;
    std::vector<const CodeIndex::Member*> declared;
    for (const CodeIndex::Member& each : owner.members) {
        if (each.isFunction == drawn.isOperation) {
            sameKind.insert(each.name);
            if (each.name == drawn.name) {
                declared.push_back(&each);
            }
        }
    }
    std::string qualified = owner.qualifiedName() + "::" + drawn.name;
    if (declared.empty()) {
        return noSuch(drawn.isOperation ? "operation" : "field", drawn.name,
                      " in " + owner.qualifiedName() + " (" + owner.header + ")",
                      nearest(drawn.name, sameKind));
    }
    if (std::none_of(declared.begin(), declared.end(), [&](const CodeIndex::Member* each) {
            return each->isPure == drawn.isAbstract;
        })) {
        return qualified += drawn.isAbstract ? " is not pure virtual: drop the \"*\""
                                             : " is pure virtual (= 0): mark it \"*\"";
    }
    if (std::none_of(declared.begin(), declared.end(), [&](const CodeIndex::Member* each) {
            return shownType(each->type) == shownType(drawn.type);
        })) {
        return qualified += (drawn.isOperation ? " returns " : " has type ") +
                            shownType(declared.front()->type) + ", not " + shownType(drawn.type);
    }
    return std::nullopt;
}

// "+name(arguments)", then "*" if it is abstract, then its return type; or "-name : type". Each
// class of the box must declare it itself, as drawn.
void Check::checkMember(const ReadmeLine& line, const CodeScope& scope,
                        const std::vector<std::string>& classNames, const Statement& member) {
    const bool isOperation = startsWith(member.rest, "(");
    const std::size_t close = member.rest.find(')');
    const std::string after = member.rest.substr(std::min(close + 1, member.rest.size()));
    const bool isAbstract = isOperation && startsWith(after, "*");
    if (member.second.empty() || !isVisibility(member.mark) ||
        (isOperation ? close == std::string::npos : !startsWith(member.rest, ":"))) {
        cannotRead(line);
        return;
    }
    const DrawnMember drawn{
        member.second, isOperation, isAbstract,
        mermaidType(isOperation ? after.substr(isAbstract ? 1 : 0) : member.rest.substr(1))};
    for (const std::string& className : classNames) {
        const CodeIndex::Class* owner = classIn(scope, className);
        if (const std::optional<std::string> wrong =
                owner == nullptr ? std::nullopt : disagreement(*owner, drawn)) {
            fail(line.number, *wrong);
        }
    }
}

// "A ARROW B", maybe with ": label". Both ends are boxes or classes of the diagram's code, and an
// inheritance arrow's base is a direct base of each class that its other end stands for.
void Check::checkRelation(const ReadmeLine& line, const CodeScope& scope, const Statement& relation,
                          const std::map<std::string, std::vector<std::string>>& boxes) {
    static const std::set<std::string> otherArrows{"-->", "<--", "..>", "<..", "--",
                                                   "..",  "*--", "--*", "o--", "--o"};
    const bool basesLeft = relation.mark == "<|--" || relation.mark == "<|..";
    const bool inherits = basesLeft || relation.mark == "--|>" || relation.mark == "..|>";
    if (relation.first.empty() || relation.second.empty() ||
        (!inherits && otherArrows.count(relation.mark) == 0) ||
        !(relation.rest.empty() || startsWith(relation.rest, ":"))) {
        cannotRead(line);
        return;
    }
    // Each end's classes, then none.
    std::vector<std::vector<std::string>> ends;
    for (const std::string& end : {relation.first, relation.second, std::string()}) {
        const auto box = boxes.find(end);
        ends.push_back(box != boxes.end() ? box->second
                       : !end.empty() && checkClassExists(line, scope, end)
                           ? std::vector<std::string>{end}
                           : std::vector<std::string>{});
    }
    for (const std::string& derived : inherits ? ends[basesLeft ? 1 : 0] : ends[2]) {
        checkBases(line, scope, derived, ends[basesLeft ? 0 : 1]);
    }
}

void Check::checkBases(const ReadmeLine& line, const CodeScope& scope,
                       const std::string& derivedName, const std::vector<std::string>& baseNames) {
    const CodeIndex::Class* derived = classIn(scope, derivedName);
    if (derived == nullptr) {
        return;
    }
    for (const std::string& base : baseNames) {
        const std::string spelt = lastComponent(typeSpelling(base));
        if (std::none_of(derived->bases.begin(), derived->bases.end(),
                         [&](const std::string& each) { return lastComponent(each) == spelt; })) {
            fail(line.number, derived->qualifiedName() + " does not derive from " + base +
                                  (derived->bases.empty()
                                       ? " (it has no base)"
                                       : " (its bases: " + joined(derived->bases, ", ") + ")"));
        }
    }
}

bool Check::checkClassExists(const ReadmeLine& line, const CodeScope& scope,
                             const std::string& className) {
    if (isStandard(className) || classIn(scope, className) != nullptr) {
        return true;
    }
    fail(line.number, noSuch("class", className, " in " + describe(scope),
                             nearest(className, classNamesIn(scope))));
    return false;
}

// Each message "A->>B: ..." is the calls it names, "name(", each made from A's functions to B's,
// in the trace's order, within one stretch of it. Returns ("-->>") and notes are no calls.
void Check::checkSequenceDiagram(const CodeScope& scope, const std::string& tracePath) {
    if (!hasTrace(tracePath)) {
        return;
    }
    TraceStretch stretch{callsIn(root / tracePath)};
    stretch.end = stretch.calls.size();
    // Each alias, and what it stands for; none for one already reported.
    std::map<std::string, std::optional<Participant>> participants;
    for (const ReadmeLine& line : diagram) {
        const std::string text = trimmed(line.text);
        const Statement read = statementOf(text);
        if (read.first == "participant" && read.mark.empty()) {
            participants[read.second] = participantIn(line, scope, read, tracePath, stretch.calls);
            continue;
        }
        if (text.empty() || read.mark == "%%" || read.first == "sequenceDiagram" ||
            read.first == "Note") {
            continue;
        }
        if (read.first.empty() || read.second.empty() || !startsWith(read.rest, ":") ||
            (read.mark != "->>" && read.mark != "-->>")) {
            cannotRead(line);
            continue;
        }
        const auto from = participants.find(read.first);
        const auto target = participants.find(read.second);
        if (from == participants.end() || target == participants.end()) {
            fail(line.number,
                 "no participant " + (from == participants.end() ? read.first : read.second));
        } else if (read.mark == "->>" && from->second && target->second) {
            const Message message{read.first, &*from->second, read.second, &*target->second};
            for (const std::string& called : callsNamedIn(read.rest.substr(1))) {
                checkCall(line, scope, tracePath, stretch, message, called);
            }
        }
    }
}

bool Check::hasTrace(const std::string& tracePath) {
    if (tracePath.empty()) {
        fail(diagramOpenedAt,
             "a sequence diagram needs a \"%% trace: FILE\" line: the call trace it draws");
    } else if (!fs::is_regular_file(root / tracePath)) {
        fail(diagramOpenedAt, noSuch("path", tracePath, "", nearestPath(tracePath)));
    }
    return !tracePath.empty() && fs::is_regular_file(root / tracePath);
}

// "participant ALIAS as NAME ...": NAME is a class of the diagram's code or a traced function.
std::optional<Check::Participant>
Check::participantIn(const ReadmeLine& line, const CodeScope& scope, const Statement& declared,
                     const std::string& tracePath, const std::vector<TracedCall>& calls) {
    std::set<std::string> traced;
    for (const TracedCall& call : calls) {
        traced.insert(lastComponent(call.callee));
    }
    const std::string named = startsWith(declared.rest, "as ")
                                  ? leadingName(trimmed(declared.rest.substr(3)))
                                  : declared.second;
    const CodeIndex::Class* ofClass = classIn(scope, named);
    if (ofClass != nullptr || traced.count(named) != 0) {
        return Participant{named, ofClass};
    }
    std::set<std::string> names = classNamesIn(scope);
    names.insert(traced.begin(), traced.end());
    fail(line.number, noSuch("class or traced function", named,
                             " in " + describe(scope) + " or " + tracePath, nearest(named, names)));
    return std::nullopt;
}

// The call must follow the last one matched, from the message's first participant to its second.
// The first call found starts the stretch, and the same function's next call from the same
// caller ends it.
void Check::checkCall(const ReadmeLine& line, const CodeScope& scope, const std::string& tracePath,
                      TraceStretch& stretch, const Message& message, const std::string& called) {
    const auto callAt = [&stretch](std::size_t position) {
        return stretch.calls.begin() + static_cast<std::ptrdiff_t>(position);
    };
    const auto position = [&stretch](std::vector<TracedCall>::const_iterator call) {
        return static_cast<std::size_t>(call - stretch.calls.cbegin());
    };
    const auto found =
        std::find_if(callAt(stretch.next), callAt(stretch.end), [&](const TracedCall& call) {
            return lastComponent(call.callee) == called &&
                   plays(scope, *message.from, call.caller) &&
                   plays(scope, *message.to, call.callee);
        });
    if (found != callAt(stretch.end) && !stretch.started) {
        stretch.started = true;
        stretch.start = position(found);
        stretch.end =
            position(std::find_if(found + 1, stretch.calls.end(), [&](const TracedCall& call) {
                return call.callee == found->callee && call.caller == found->caller;
            }));
    }
    if (found != callAt(stretch.end)) {
        stretch.next = position(found) + 1;
        return;
    }
    // Where the stretch makes a call of that name, if it does, else the nearest name there.
    const auto elsewhere =
        std::find_if(callAt(stretch.start), callAt(stretch.end),
                     [&](const TracedCall& call) { return lastComponent(call.callee) == called; });
    std::set<std::string> names;
    std::transform(callAt(stretch.start), callAt(stretch.end), std::inserter(names, names.end()),
                   [](const TracedCall& call) { return lastComponent(call.callee); });
    const std::optional<std::string> close = nearest(called, names);
    std::string failure = tracePath + " has no call " + called + "() from " + message.fromAlias +
                          " (" + message.from->name + ") to " + message.toAlias + " (" +
                          message.to->name + ")";
    if (stretch.started) {
        failure += " after its line " + std::to_string(stretch.calls[stretch.next - 1].line);
    }
    if (elsewhere != callAt(stretch.end)) {
        failure += " (its line " + std::to_string(elsewhere->line) + " is " + elsewhere->callee +
                   " called from " + elsewhere->caller + ")";
    } else if (close) {
        failure += " (nearest: " + *close + ")";
    }
    fail(line.number, failure);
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

// The names that the scope's classes are written with.
std::set<std::string> Check::classNamesIn(const CodeScope& scope) const {
    std::set<std::string> names;
    for (const CodeIndex::Class& each : code.classes()) {
        if (classIn(scope, each.name) == &each) {
            names.insert(each.name);
        }
    }
    return names;
}

// Whether a traced function is the participant's: a function of its class or of a class that
// its class derives from; for a function participant, that function.
bool Check::plays(const CodeScope& scope, const Participant& participant,
                  const std::string& function) const {
    const std::size_t split = function.rfind("::");
    if (participant.ofClass == nullptr || split == std::string::npos) {
        return participant.ofClass == nullptr && lastComponent(function) == participant.name;
    }
    const CodeIndex::Class* owner = classIn(scope, function.substr(0, split));
    std::vector<const CodeIndex::Class*> lineage{participant.ofClass};
    while (!lineage.empty() && owner != nullptr) {
        const CodeIndex::Class* each = lineage.back();
        lineage.pop_back();
        if (each == owner) {
            return true;
        }
        for (const std::string& base : each->bases) {
            if (const CodeIndex::Class* direct = classIn(scope, base)) {
                lineage.push_back(direct);
            }
        }
    }
    return false;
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
