#pragma once

// A regular expression of the README's checks. std::regex is used in Pattern.cpp alone: its
// templates are the dearest code the checks compile, and every file that used them paid for them
// again, in each of CI's builds.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One match in a text: where it starts, and its groups, the whole match first.
struct PatternMatch {
    std::size_t position;
    std::vector<std::string> groups;
};

class Pattern {
public:
    // ECMAScript's syntax, as std::regex's default.
    explicit Pattern(const std::string& expression);

    // Whether it matches the whole text.
    bool matches(const std::string& text) const;
    // Its match of the whole text, if any.
    std::optional<PatternMatch> wholeMatch(const std::string& text) const;
    // Its first match anywhere in the text, if any.
    std::optional<PatternMatch> firstMatchIn(const std::string& text) const;
    // Every match in the text, from the start, none overlapping.
    std::vector<PatternMatch> matchesIn(const std::string& text) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};
