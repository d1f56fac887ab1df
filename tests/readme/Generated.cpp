// The generated parts of a document (Generated.h): excerpts of marked lines and of patches' hunks,
// the families table and the cost table's counts, each written as the tree has it.

#include "tests/readme/Generated.h"

#include "tests/readme/Markdown.h"
#include "tests/readme/PatchFiles.h"
#include "tests/readme/Pattern.h"
#include "tests/readme/Text.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What could not be written, said at the marker's line.
struct Missing {
    std::string what;
};

using Written = std::vector<std::string>;

// The fenced block of the lines the source marks for NAME, with the generator's elisions.
Written markedExcerpt(const TrackedTree& tree, const std::string& source, const std::string& name,
                      std::vector<Missing>& missing) {
    const bool hashComments = endsWith(source, ".txt") || endsWith(source, ".cmake") ||
                              endsWith(source, ".sh") || fs::path(source).extension().empty();
    const std::string comment = hashComments ? "#" : "//";
    const std::string open = comment + " readme: " + name;
    const std::string close = comment + " readme: end";
    Written written{"```" + std::string(hashComments ? "sh" : "cpp"), comment + " " + source};
    std::optional<std::string> elision;
    bool inPiece = false;
    // Whether any excerpt's piece is open, so that an end left after its marker went is found.
    bool inAnyPiece = false;
    std::size_t pieces = 0;
    std::size_t number = 0;
    std::size_t openedAt = 0;
    for (const std::string& line : linesOf(tree.root / source)) {
        ++number;
        const std::string text = trimmed(line);
        if (startsWith(text, close)) {
            if (!inAnyPiece) {
                missing.push_back({atLine(source, number) + "\"" + close + "\" ends no piece"});
            }
            inAnyPiece = false;
        } else if (startsWith(text, comment + " readme: ")) {
            inAnyPiece = true;
        }
        if (!inPiece && text == open) {
            inPiece = true;
            openedAt = number;
            if (elision) {
                written.push_back(*elision);
                elision.reset();
            }
            ++pieces;
        } else if (inPiece && startsWith(text, close)) {
            inPiece = false;
            const std::string note = text.substr(close.size());
            const std::string indent = line.substr(0, line.find_first_not_of(" \t"));
            if (startsWith(note, ": ")) {
                written.push_back(indent + comment + " ... " + note.substr(2));
            } else {
                elision = indent + comment + " ...";
            }
        } else if (inPiece) {
            written.push_back(line);
        }
    }
    if (inPiece) {
        missing.push_back(
            {atLine(source, openedAt) + "\"" + open + "\" has no \"" + close + "\" after it"});
    } else if (pieces == 0) {
        missing.push_back({source + " marks no excerpt \"" + open + "\""});
    }
    written.emplace_back("```");
    return written;
}

// The fenced diff of the hunks of FILE in the patch whose "@@" line names NAME.
Written hunkExcerpt(const TrackedTree& tree, const std::string& patch, const std::string& file,
                    const std::string& name, std::vector<Missing>& missing) {
    Written written{"```diff"};
    bool inFile = false;
    bool inHunk = false;
    const std::string fileHeader = "diff --git a/" + file + " b/" + file;
    for (const std::string& line : linesOf(tree.root / patch)) {
        if (startsWith(line, "diff --git ") || line == "-- ") {
            inFile = line == fileHeader;
            inHunk = false;
        } else if (inFile && startsWith(line, "@@")) {
            inHunk = line.find(name, line.find("@@", 2)) != std::string::npos;
        }
        if (inHunk) {
            written.push_back(line);
        }
    }
    if (written.size() == 1) {
        missing.push_back({patch + " has no hunk of " + file + " in " + name});
    }
    written.emplace_back("```");
    return written;
}

// The table lines that start at index: its header, its rule, and its rows.
std::size_t tableLength(const std::vector<std::string>& lines, std::size_t index) {
    std::size_t end = index;
    while (end < lines.size() && startsWith(lines[end], "|")) {
        ++end;
    }
    return end - index;
}

std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream split(row.substr(1));
    for (std::string cell; std::getline(split, cell, '|');) {
        cells.push_back(trimmed(cell));
    }
    return cells;
}

// The string literals of a text, in order, their escapes as written.
std::vector<std::string> literalsIn(const std::string& text) {
    std::vector<std::string> literals;
    for (std::size_t open = text.find('"'); open != std::string::npos;) {
        std::size_t close = open + 1;
        while (close < text.size() && text[close] != '"') {
            close += text[close] == '\\' ? 2U : 1U;
        }
        literals.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('"', close + 1);
    }
    return literals;
}

// "NewYork" as prose writes it: "New York".
std::string wordsOfName(const std::string& name) {
    std::string words;
    for (const char character : name) {
        if (!words.empty() && std::isupper(static_cast<unsigned char>(character)) != 0) {
            words += ' ';
        }
        words += character;
    }
    return words;
}

// The families table: the header and rule as written, and a row per value that the source defines
// of the struct its header declares, "struct NAME {" with a "const char* FIELD;" per text.
Written familiesTable(const TrackedTree& tree, const std::string& source,
                      const std::vector<std::string>& table, std::vector<Missing>& missing) {
    const std::string header = fs::path(source).replace_extension(".h").generic_string();
    static const Pattern structLine(R"(^struct (\w+) \{$)");
    static const Pattern textField(R"(^\s*const char\* (\w+);$)");
    std::string structName;
    std::vector<std::string> fields;
    for (const std::string& line : linesOf(tree.root / header)) {
        if (const std::optional<PatternMatch> opened = structLine.wholeMatch(line)) {
            structName = opened->groups[1];
        } else if (const std::optional<PatternMatch> field = textField.wholeMatch(line)) {
            fields.push_back(field->groups[1]);
        }
    }
    if (structName.empty() || table.size() < 2) {
        missing.push_back({structName.empty() ? header + " declares no struct of texts"
                                              : "a table's header and rule must follow"});
        return table;
    }
    std::vector<std::size_t> columns;
    std::string field;
    for (const std::string& cell : cellsOf(table[0])) {
        field = cell == structName ? "name" : cell;
        std::transform(field.begin(), field.end(), field.begin(), [](char character) {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        });
        const auto found = std::find(fields.begin(), fields.end(), field);
        if (found == fields.end()) {
            break;
        }
        columns.push_back(static_cast<std::size_t>(found - fields.begin()));
    }
    if (columns.size() < cellsOf(table[0]).size()) {
        missing.push_back({"no text field " + field + " in " + structName + " (" + header + ")"});
        return table;
    }
    Written written{table[0], table[1]};
    std::string text;
    for (const std::string& line : linesOf(tree.root / source)) {
        text += line + "\n";
    }
    const std::string defined = "const " + structName + " ";
    for (std::size_t start = text.find(defined); start != std::string::npos;
         start = text.find(defined, start + 1)) {
        const std::vector<std::string> texts =
            literalsIn(text.substr(start, text.find(";\n", start) - start));
        std::string row = "|";
        for (const std::size_t column : columns) {
            const std::string cell = column < texts.size() ? texts[column] : "";
            row += " " + (fields[column] == "name" ? wordsOfName(cell) : cell) + " |";
        }
        written.push_back(row);
    }
    return written;
}

bool isClassic(const std::string& path) {
    return startsWith(path, "ingredients/") || startsWith(path, "pizzas/") ||
           startsWith(path, "ordering/");
}

// A folder's own classic files: all but its tests (a test, or a header its tests share, such as
// the row of its region that both programs' tests read) and its companion, which lives in the
// folder's modern/ as the program's lives in modern/.
bool isClassicInFolder(const std::string& folder, const std::string& file) {
    const std::string inFolder = file.substr(folder.size());
    return !startsWith(inFolder, "modern/") && !endsWith(inFolder, "Test.cpp") &&
           !endsWith(inFolder, "Test.h");
}

// The files of a folder's or a patch's row: the folder's tracked files, or those the patch
// changes, as `git apply --numstat` lists them.
std::vector<std::string> filesCounted(const TrackedTree& tree, const std::string& named) {
    if (endsWith(named, "/")) {
        return tree.filesUnder(named);
    }
    std::vector<std::string> files;
    if (tree.hasFile(named)) {
        for (const PatchedFile& file : filesOfPatch(tree.root / named)) {
            files.push_back(file.path);
        }
    }
    return files;
}

// The cost table, each row's counts as its patch or folder has them.
Written costTable(const TrackedTree& tree, const std::vector<std::string>& table,
                  std::vector<Missing>& missing) {
    static const Pattern counted(R"(^examples/[\w.-]+(\.patch|/)$)");
    static const Pattern count(R"((\d+) (classic )?files?\b)");
    Written written;
    for (std::string row : table) {
        std::optional<std::string> named;
        for (const CodeSpan& span : codeSpansIn(row)) {
            if (!named && counted.matches(span.code)) {
                named = span.code;
            }
        }
        std::vector<PatternMatch> counts = count.matchesIn(row);
        if (!named) {
            if (!counts.empty()) {
                missing.push_back({"a row that counts files names no `examples/NAME.patch` or "
                                   "`examples/NAME/`: " +
                                   row});
            }
            written.push_back(row);
            continue;
        }
        const std::vector<std::string> files = filesCounted(tree, *named);
        if (files.empty()) {
            missing.push_back({"no such patch or folder " + *named});
        }
        std::reverse(counts.begin(), counts.end());
        for (const PatternMatch& each : counts) {
            const bool classic = !each.groups[2].empty();
            const auto real =
                std::count_if(files.begin(), files.end(), [&](const std::string& file) {
                    return !classic || (endsWith(*named, "/") ? isClassicInFolder(*named, file)
                                                              : isClassic(file));
                });
            row.replace(each.position, each.groups[1].size(), std::to_string(real));
        }
        written.push_back(row);
    }
    return written;
}

// A fenced block's lines from index on, to its closing fence; none if no fence opens there.
std::size_t fenceLength(const std::vector<std::string>& lines, std::size_t index) {
    if (index >= lines.size() || !startsWith(lines[index], "```")) {
        return 0;
    }
    std::size_t end = index + 1;
    while (end < lines.size() && lines[end] != "```") {
        ++end;
    }
    return std::min(end + 1, lines.size()) - index;
}

// Writes what the marker of that kind and words asks for into the part: its lines, and how many
// of the document's lines after the marker it takes the place of.
void write(const TrackedTree& tree, const std::vector<std::string>& lines, const std::string& kind,
           const std::vector<std::string>& words, GeneratedPart& part,
           std::vector<Missing>& missing) {
    const auto table = [&lines, &part] {
        part.length = tableLength(lines, part.first);
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(part.first),
                                        lines.begin() +
                                            static_cast<std::ptrdiff_t>(part.first + part.length));
    };
    const std::string source = words.empty() ? "" : words[0];
    if (kind != "costs" && !tree.hasFile(source)) {
        missing.push_back({"no such path " + source});
    } else if (kind == "excerpt" && words.size() == 2 && !endsWith(source, ".patch")) {
        part.length = fenceLength(lines, part.first);
        part.lines = markedExcerpt(tree, source, words[1], missing);
    } else if (kind == "excerpt" && words.size() == 3 && endsWith(source, ".patch")) {
        part.length = fenceLength(lines, part.first);
        part.lines = hunkExcerpt(tree, source, words[1], words[2], missing);
    } else if (kind == "families" && words.size() == 1) {
        part.lines = familiesTable(tree, source, table(), missing);
    } else if (kind == "costs" && words.empty()) {
        part.lines = costTable(tree, table(), missing);
    } else {
        missing.push_back({"the generator cannot read this marker: " + lines[part.marker - 1]});
    }
}

} // namespace

std::vector<GeneratedPart> generatedParts(const TrackedTree& tree, const std::string& document,
                                          const std::vector<std::string>& lines,
                                          std::vector<std::string>& failures) {
    static const Pattern marker(R"(^<!-- (excerpt|families|costs)(: (.*))? -->$)");
    std::vector<GeneratedPart> parts;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::optional<PatternMatch> read = marker.wholeMatch(lines[index]);
        if (!read) {
            continue;
        }
        const std::string& kind = read->groups[1];
        std::vector<std::string> words;
        std::istringstream given(read->groups[3]);
        for (std::string word; given >> word;) {
            words.push_back(word);
        }
        const std::string name = kind == "excerpt"    ? "excerpt " + joined(words, " ")
                                 : kind == "families" ? "families table of " + joined(words, " ")
                                                      : "cost table";
        GeneratedPart part{name, index + 1, index + 1, 0, {}};
        std::vector<Missing> missing;
        write(tree, lines, kind, words, part, missing);
        for (const Missing& each : missing) {
            failures.push_back(atLine(document, part.marker) + each.what);
        }
        if (missing.empty()) {
            parts.push_back(std::move(part));
        }
    }
    return parts;
}
