#include "tests/readme/ClassicCountCheck.h"

#include "tests/readme/Markdown.h"
#include "tests/readme/PatchFiles.h"
#include "tests/readme/Pattern.h"
#include "tests/readme/Text.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Group 1 is the number. The final \b keeps "2 classic filesystems" from matching.
const Pattern classicCount(R"((\d+) classic files?\b)");
// The anchors demand that the code span holds the path and nothing else, and the character class
// has no slash, so only direct children of examples/ match. The ending tells a patch from a
// folder.
const Pattern patchInExamples(R"(^examples/[\w.-]+\.patch$)");
const Pattern folderInExamples(R"(^examples/[\w.-]+/$)");

// Only a prefix counts: "pizzas/Pizza.h" is classic, "modern/pizzas/Pizza.h" is not.
bool isClassic(const std::string& path) {
    return startsWith(path, "ingredients/") || startsWith(path, "pizzas/") ||
           startsWith(path, "ordering/");
}

// A test, or what a folder's tests share, such as the row of its region that both programs' tests
// read.
bool isTest(const fs::path& file) {
    const std::string name = file.filename().string();
    return endsWith(name, "Test.cpp") || endsWith(name, "Test.h");
}

std::size_t classicFilesOfPatch(const fs::path& patch) {
    const std::vector<PatchedFile> files = filesOfPatch(patch);
    return static_cast<std::size_t>(std::count_if(
        files.begin(), files.end(), [](const PatchedFile& file) { return isClassic(file.path); }));
}

// A folder's files but its tests and its companion, which lives in its modern/ as the program's
// lives in modern/.
std::size_t classicFilesInFolder(const fs::path& folder) {
    std::size_t count = 0;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::end(entry); ++entry) {
        if (entry->is_directory() && entry->path().filename() == "modern") {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file() && !isTest(entry->path())) {
            ++count;
        }
    }
    return count;
}

// The patch or folder under examples/ named alone in backticks last before position, if any.
std::optional<std::string> countedBefore(const std::string& line, std::size_t position) {
    std::optional<std::string> counted;
    for (const CodeSpan& span : codeSpansIn(line)) {
        if (span.position < position &&
            (patchInExamples.matches(span.code) || folderInExamples.matches(span.code))) {
            // A later match replaces an earlier one, so the nearest before the count wins. In
            // "`examples/a.patch` changes 3 classic files, `examples/b/` holds 5 classic files"
            // the 3 belongs to the patch and the 5 to the folder.
            counted = span.code;
        }
    }
    return counted;
}

// What is wrong with stating `stated` classic files for the patch or folder counted, if anything.
std::optional<std::string> wrongCount(const fs::path& root, const std::string& counted,
                                      const std::string& stated) {
    const bool isPatch = patchInExamples.matches(counted);
    const fs::path path = root / counted;
    // Has to come before the counting, since a directory iterator throws on a folder that does not
    // exist.
    if (!(isPatch ? fs::is_regular_file(path) : fs::is_directory(path))) {
        return std::string("no such ") + (isPatch ? "patch " : "folder ") + counted;
    }
    const std::string real =
        std::to_string(isPatch ? classicFilesOfPatch(path) : classicFilesInFolder(path));
    // Compared as text, so "03" does not pass for 3.
    if (stated == real) {
        return std::nullopt;
    }
    return counted + (isPatch ? " changes " : " holds ") + real + " classic files, not " + stated;
}

} // namespace

std::vector<std::string> checkClassicCounts(const fs::path& readme) {
    // A bare "README.md" has no parent path; its folder is then the current one.
    const fs::path root = readme.has_parent_path() ? readme.parent_path() : fs::path(".");
    std::vector<std::string> failures;
    for (const MarkdownLine& line : proseLinesOf(readme)) {
        // A line may state several counts, and each is judged by what stands before its own
        // position.
        for (const PatternMatch& count : classicCount.matchesIn(line.text)) {
            const std::optional<std::string> counted = countedBefore(line.text, count.position);
            const std::optional<std::string> wrong =
                counted ? wrongCount(root, *counted, count.groups[1])
                        : "\"" + count.groups[0] +
                              "\" follows no `examples/NAME.patch` or `examples/NAME/`";
            if (wrong) {
                failures.push_back(readme.filename().string() + ":" + std::to_string(line.number) +
                                   ": " + *wrong);
            }
        }
    }
    return failures;
}
