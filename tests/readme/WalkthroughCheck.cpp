#include "tests/readme/WalkthroughCheck.h"

#include "tests/readme/Markdown.h"
#include "tests/readme/PatchFiles.h"
#include "tests/readme/Pattern.h"
#include "tests/readme/Text.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The marker that makes the section whose heading follows it a walkthrough of a patch.
const Pattern walkthroughOf(R"(^<!-- patch: (\S+) -->$)");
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

// The section whose heading is the first line after index that is not blank, if it is a heading:
// it ends at the next heading of its level or higher.
std::optional<Section> sectionAfter(const std::vector<MarkdownLine>& prose, std::size_t index) {
    std::size_t first = index + 1;
    while (first < prose.size() && prose[first].text.empty()) {
        ++first;
    }
    const std::vector<Heading> headings = headingsOf(prose);
    const auto opening = std::find_if(headings.begin(), headings.end(),
                                      [&](const Heading& each) { return each.index == first; });
    if (opening == headings.end()) {
        return std::nullopt;
    }
    const auto closing = std::find_if(opening + 1, headings.end(), [&](const Heading& each) {
        return each.level <= opening->level;
    });
    return Section{first, closing == headings.end() ? prose.size() : closing->index,
                   opening->title};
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

std::vector<std::string> checkWalkthroughs(const TrackedTree& tree, const std::string& document) {
    if (!tree.hasFile(document)) {
        return {document + ": no such file"};
    }
    const std::vector<MarkdownLine> prose = proseLinesOf(tree.root / document);
    std::vector<std::string> failures;
    for (std::size_t index = 0; index < prose.size(); ++index) {
        const std::optional<PatternMatch> marker = walkthroughOf.wholeMatch(prose[index].text);
        if (!marker) {
            continue;
        }
        const std::string& patch = marker->groups[1];
        std::string where = atLine(document, prose[index].number);
        const std::optional<Section> section = sectionAfter(prose, index);
        if (!tree.hasFile(patch)) {
            failures.push_back(where.append("no such patch ").append(patch));
        } else if (!section) {
            failures.push_back(where.append("the marker of ")
                                   .append(patch)
                                   .append("'s walkthrough must stand before its heading"));
        } else {
            const std::set<std::string> named = namedIn(prose, *section);
            for (const PatchedFile& file : filesOfPatch(tree.root / patch)) {
                if (!file.added && named.count(file.path) == 0) {
                    failures.push_back(leftOut(where, *section, file.path, patch));
                }
            }
        }
    }
    return failures;
}
