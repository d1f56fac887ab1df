#include "tests/readme/WalkthroughCheck.h"

#include "tests/readme/Markdown.h"
#include "tests/readme/PatchFiles.h"
#include "tests/readme/Pattern.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The sentence that makes a section a walkthrough, which may wrap onto the next line.
const Pattern walkthroughOf(R"(`(examples/[\w.-]+\.patch)` is this walkthrough done)");
const Pattern heading(R"(^(#+) (.*)$)");

struct Heading {
    std::size_t index;
    std::size_t level;
    std::string title;
};

// Lines first to end (excluded) of the prose: a heading, and what follows it up to the next
// heading of its level or higher.
struct Section {
    std::size_t first;
    std::size_t end;
    std::string title;
};

std::vector<Heading> headingsOf(const std::vector<MarkdownLine>& prose) {
    std::vector<Heading> headings;
    for (std::size_t index = 0; index < prose.size(); ++index) {
        if (const std::optional<PatternMatch> match = heading.wholeMatch(prose[index].text)) {
            headings.push_back({index, match->groups[1].size(), match->groups[2]});
        }
    }
    return headings;
}

// The section that holds the line at index: under the last heading before it.
Section sectionAround(const std::vector<MarkdownLine>& prose, std::size_t index) {
    Section section{0, prose.size(), "before any heading"};
    // Before any heading, the first heading ends the section.
    std::size_t level = std::numeric_limits<std::size_t>::max();
    for (const Heading& each : headingsOf(prose)) {
        if (each.index <= index) {
            section = {each.index, prose.size(), each.title};
            level = each.level;
        } else if (each.level <= level) {
            section.end = each.index;
            break;
        }
    }
    return section;
}

// The patch whose walkthrough the line at index says its section is, if the sentence starts
// there; it may end on the next line.
std::optional<std::string> walkthroughClaimedAt(const std::vector<MarkdownLine>& prose,
                                                std::size_t index) {
    std::string sentence = prose[index].text;
    if (index + 1 < prose.size()) {
        const std::string& next = prose[index + 1].text;
        sentence += ' ';
        sentence.append(next, std::min(next.find_first_not_of(' '), next.size()));
    }
    const std::optional<PatternMatch> claim = walkthroughOf.firstMatchIn(sentence);
    if (!claim || claim->position >= prose[index].text.size()) {
        return std::nullopt;
    }
    return claim->groups[1];
}

// What the section names in inline code.
std::set<std::string> namedIn(const std::vector<MarkdownLine>& prose, const Section& section) {
    std::set<std::string> named;
    for (std::size_t index = section.first; index < section.end; ++index) {
        for (const CodeSpan& span : codeSpansIn(prose[index].text)) {
            named.insert(span.code);
        }
    }
    return named;
}

std::string leftOut(const std::string& where, const Section& section, const std::string& file,
                    const std::string& patch) {
    return where + "the walkthrough \"" + section.title + "\" does not name `" + file +
           "`, which " + patch + " changes";
}

} // namespace

std::vector<std::string> checkWalkthroughs(const fs::path& guide) {
    const std::string name = guide.filename().string();
    if (!fs::is_regular_file(guide)) {
        return {name + ": no such file"};
    }
    const fs::path root = guide.has_parent_path() ? guide.parent_path() : fs::path(".");
    const std::vector<MarkdownLine> prose = proseLinesOf(guide);
    std::vector<std::string> failures;
    for (std::size_t index = 0; index < prose.size(); ++index) {
        const std::optional<std::string> patch = walkthroughClaimedAt(prose, index);
        if (!patch) {
            continue;
        }
        const std::string where = name + ":" + std::to_string(prose[index].number) + ": ";
        if (!fs::is_regular_file(root / *patch)) {
            failures.push_back(where + "no such patch " + *patch);
            continue;
        }
        const Section section = sectionAround(prose, index);
        const std::set<std::string> named = namedIn(prose, section);
        for (const PatchedFile& file : filesOfPatch(root / *patch)) {
            if (!file.added && named.count(file.path) == 0) {
                failures.push_back(leftOut(where, section, file.path, *patch));
            }
        }
    }
    return failures;
}
