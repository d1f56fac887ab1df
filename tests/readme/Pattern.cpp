/*
 * Runs the searches on one compiled std::regex, shared by copies of a Pattern, and has matchOf
 * turn each result into a plain position and strings.
 */
#include "tests/readme/Pattern.h"

#include <regex>

struct Pattern::Compiled {
    std::regex regex;
};

namespace {

PatternMatch matchOf(const std::smatch& match) {
    PatternMatch found{static_cast<std::size_t>(match.position(0)), {}};
    // str() copies out of the searched text, so the result may outlive it. A group that took no
    // part gives an empty string, keeping later indices in place.
    for (const std::ssub_match& group : match) {
        found.groups.push_back(group.str());
    }
    return found;
}

} // namespace

// A malformed expression throws std::regex_error here.
Pattern::Pattern(const std::string& expression)
    : compiled(std::make_shared<const Compiled>(Compiled{std::regex(expression)})) {}

bool Pattern::matches(const std::string& text) const {
    return std::regex_match(text, compiled->regex);
}

std::optional<PatternMatch> Pattern::wholeMatch(const std::string& text) const {
    std::smatch match;
    if (!std::regex_match(text, match, compiled->regex)) {
        return std::nullopt;
    }
    return matchOf(match);
}

std::optional<PatternMatch> Pattern::firstMatchIn(const std::string& text) const {
    std::smatch match;
    if (!std::regex_search(text, match, compiled->regex)) {
        return std::nullopt;
    }
    return matchOf(match);
}

std::vector<PatternMatch> Pattern::matchesIn(const std::string& text) const {
    std::vector<PatternMatch> found;
    // In "4 files of 6 files", the pattern (\d+) files? matches at 0 and 11.
    for (std::sregex_iterator match(text.begin(), text.end(), compiled->regex), end; match != end;
         ++match) {
        found.push_back(matchOf(*match));
    }
    return found;
}
