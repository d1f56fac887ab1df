#include "tests/readme/LinkCheck.h"

#include "tests/readme/Markdown.h"
#include "tests/readme/Pattern.h"
#include "tests/readme/Text.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const Pattern markdownLink(R"(\]\(([^()\s]+)\))");
const Pattern heading(R"(^#+ (.*)$)");

std::string anchorOf(const std::string& title) {
    std::string anchor;
    for (const char character : title) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) != 0 || character == '_' || character == '-') {
            anchor += static_cast<char>(std::tolower(byte));
        } else if (character == ' ') {
            anchor += '-';
        }
    }
    return anchor;
}

std::set<std::string> anchorsOf(const fs::path& file) {
    std::set<std::string> anchors;
    std::map<std::string, int> repeats;
    for (const MarkdownLine& line : proseLinesOf(file)) {
        if (const std::optional<PatternMatch> match = heading.wholeMatch(line.text)) {
            const std::string anchor = anchorOf(match->groups[1]);
            const int repeat = repeats[anchor]++;
            anchors.insert(repeat == 0 ? anchor : anchor + "-" + std::to_string(repeat));
        }
    }
    return anchors;
}

} // namespace

std::vector<std::string> checkLinks(const TrackedTree& tree, const std::string& document) {
    std::vector<std::string> failures;
    std::map<std::string, std::set<std::string>> anchors;
    const fs::path folder = fs::path(document).parent_path();
    for (const MarkdownLine& line : proseLinesOf(tree.root / document)) {
        for (const PatternMatch& match : markdownLink.matchesIn(line.text)) {
            const std::string& target = match.groups[1];
            if (target.find("://") != std::string::npos) {
                continue;
            }
            const std::size_t hash = target.find('#');
            const std::string file =
                hash == 0 ? document
                          : (folder / target.substr(0, hash)).lexically_normal().generic_string();
            std::string failure = atLine(document, line.number) + "the link to " + target;
            if (!tree.has(file)) {
                failures.push_back(failure + " leads to no tracked file");
            } else if (hash != std::string::npos) {
                if (anchors.count(file) == 0) {
                    anchors[file] = anchorsOf(tree.root / file);
                }
                if (anchors[file].count(target.substr(hash + 1)) == 0) {
                    failures.push_back(failure.append(" leads to no heading of ").append(file));
                }
            }
        }
    }
    return failures;
}
