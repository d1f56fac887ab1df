// A class diagram of the Gang of Four's participants alone, with no class of the code in it.

#include "tests/readme/Diagram.h"

#include <cctype>
#include <set>

namespace {

// A participant's name: a role that tests/pizza_party_roles.tsv gives some class, with at most a
// capital letter and then a digit after it for one of several (AbstractProductA, ProductA1,
// ConcreteFactory2).
bool isParticipant(const std::set<std::string>& participants, const std::string& name) {
    for (const std::string& role : participants) {
        if (!startsWith(name, role)) {
            continue;
        }
        std::string variant = name.substr(role.size());
        if (!variant.empty() && std::isupper(static_cast<unsigned char>(variant.front())) != 0) {
            variant.erase(0, 1);
        }
        if (variant.empty() ||
            (variant.size() == 1 && std::isdigit(static_cast<unsigned char>(variant[0])) != 0)) {
            return true;
        }
    }
    return false;
}

} // namespace

void checkRoleDiagram(const Diagram& diagram) {
    std::set<std::string> participants;
    for (const auto& [className, played] : diagram.roles) {
        participants.insert(played.begin(), played.end());
    }
    const auto check = [&](const MarkdownLine& line, const std::string& name) {
        if (!name.empty() && !isParticipant(participants, name)) {
            diagram.fail(line.number, name + " is no role in " + rolesTable +
                                          ": a \"%% roles:\" diagram draws the participants alone");
        }
    };
    bool inBox = false;
    for (const MarkdownLine& line : diagram.lines) {
        const std::string text = trimmed(line.text);
        const Statement read = statementOf(text);
        if (read.first == "class") {
            check(line, read.second);
            inBox = endsWith(text, "{");
        } else if (text == "}") {
            inBox = false;
        } else if (!inBox && !text.empty() && read.mark != "%%" && read.first != "classDiagram" &&
                   read.first != "direction") {
            check(line, read.first);
            check(line, read.second);
        }
    }
}
