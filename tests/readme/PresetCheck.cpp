#include "tests/readme/PresetCheck.h"

#include "tests/readme/Pattern.h"
#include "tests/readme/Text.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace {

const Pattern presetNamed(R"(--preset[ =]([A-Za-z0-9_.-]+))");
const Pattern presetDefined(R"re("name"\s*:\s*"([^"]+)")re");

// Every name given in the tree's presets files: a preset's, of any kind.
std::set<std::string> presetsOf(const TrackedTree& tree) {
    std::set<std::string> names;
    for (const std::string& file : tree.files) {
        if (endsWith(file, "Presets.json")) {
            for (const std::string& line : linesOf(tree.root / file)) {
                for (const PatternMatch& match : presetDefined.matchesIn(line)) {
                    names.insert(match.groups[1]);
                }
            }
        }
    }
    return names;
}

} // namespace

std::vector<std::string> checkPresets(const TrackedTree& tree, const std::string& document) {
    const std::set<std::string> presets = presetsOf(tree);
    std::vector<std::string> failures;
    std::size_t number = 0;
    for (const std::string& line : linesOf(tree.root / document)) {
        ++number;
        for (const PatternMatch& match : presetNamed.matchesIn(line)) {
            if (presets.count(match.groups[1]) == 0) {
                failures.push_back(atLine(document, number) + "no presets file names a preset " +
                                   match.groups[1]);
            }
        }
    }
    return failures;
}
