#pragma once

// A mermaid diagram of a README, as the checks of its kind read it: ClassDiagramCheck.cpp and
// SequenceDiagramCheck.cpp.

#include "tests/readme/CodeIndex.h"
#include "tests/readme/Markdown.h"
#include "tests/readme/Text.h"
#include "tests/readme/TrackedTree.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The roles each class plays, by its name: the table of tests/pizza_party_roles.tsv.
using Roles = std::map<std::string, std::set<std::string>>;
inline const std::string rolesTable = "tests/pizza_party_roles.tsv";

struct Diagram {
    const TrackedTree& tree;
    const CodeIndex& code;
    const Roles& roles;
    // The line of the fence that opens it, and its lines inside the fences.
    std::size_t openedAt;
    std::vector<MarkdownLine> lines;
    // What its "%% code:" line says.
    CodeIndex::Scope scope;
    // Reports a failure at a line of the README.
    std::function<void(std::size_t, const std::string&)> fail;

    void cannotRead(const MarkdownLine& line) const {
        fail(line.number, "the check cannot read this line: " + trimmed(line.text));
    }
};

// Why the class does not play the role, if it does not.
inline std::optional<std::string> roleRefused(const Roles& roles, const std::string& className,
                                              const std::string& role) {
    const auto found = roles.find(className);
    if (found == roles.end()) {
        return className + " has no role in " + rolesTable;
    }
    if (found->second.count(role) != 0) {
        return std::nullopt;
    }
    return className + " is no " + role + ": its roles in " + rolesTable + " are " +
           joined({found->second.begin(), found->second.end()}, ", ");
}

// A diagram line as the checks read it: a name, the marks after it, a second name, and the rest.
// "A <|-- B : label", "A->>B: text", "Name : +member()", "+name(kind)* Type", "class Name[...]".
struct Statement {
    std::string first;
    std::string mark;
    std::string second;
    std::string rest;
};

inline Statement statementOf(const std::string& text) {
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

void checkClassDiagram(const Diagram& diagram);
void checkSequenceDiagram(const Diagram& diagram, const std::string& tracePath);
// A class diagram of the patterns' participants alone, marked "%% roles: ...".
void checkRoleDiagram(const Diagram& diagram);
