// A class diagram against the classes of its code: its boxes, their labels and members, and the
// bases its inheritance arrows draw.

#include "tests/readme/Diagram.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

namespace {

// C++'s access, as a class diagram marks it; mermaid's "~", package, has none.
const std::map<std::string, std::string> accessOf{
    {"+", "public"}, {"#", "protected"}, {"-", "private"}};

bool isVisibility(const std::string& mark) {
    return accessOf.count(mark) != 0;
}

// A type as mermaid writes it, in typeSpelling: "&ast;" is "*", and "~T~" is "<T>".
std::string mermaidType(std::string text) {
    const std::string asterisk = "&ast;";
    for (std::size_t found = text.find(asterisk); found != std::string::npos;
         found = text.find(asterisk)) {
        text.replace(found, asterisk.size(), "*");
    }
    // Tildes carry no direction, so they are taken in turn: the first opens, the next closes, and
    // "vector~Pizza~" becomes "vector<Pizza>".
    bool opens = true;
    for (char& character : text) {
        if (character == '~') {
            character = opens ? '<' : '>';
            opens = !opens;
        }
    }
    // The code's types go through typeSpelling as well, so spacing and "std::" make no difference
    // when the two are compared.
    return typeSpelling(text);
}

// The C++ names in a text, "::" allowed: "CheesePizza, ClamPizza" and "std::string" are names.
std::vector<std::string> namesIn(const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t position = 0; position < text.size();) {
        const std::string found = leadingName(text.substr(position));
        if (!found.empty()) {
            names.push_back(found);
        }
        // Steps over the name just found, or over one character where no name starts; without the
        // minimum of 1 the loop would stand still at a comma. In "CheesePizza, ClamPizza" the
        // steps are 11, 1, 1 and 9.
        position += std::max<std::size_t>(found.size(), 1);
    }
    return names;
}

// A member as a class diagram draws it.
struct DrawnMember {
    std::string name;
    bool isOperation;
    bool isAbstract;
    std::string type;
    std::string access;
};

// Lets an operation drawn without a return type match one that returns void. Constructors and
// destructors, which are indexed with an empty type, match in the same way.
std::string shownType(const std::string& spelt) {
    return spelt.empty() ? "void" : spelt;
}

// How the class's own declarations of the member disagree with the drawing, if they do.
std::optional<std::string> disagreement(const CodeIndex::Class& owner, const DrawnMember& drawn) {
    std::set<std::string> sameKind;
    std::vector<const CodeIndex::Member*> declared;
    for (const CodeIndex::Member& each : owner.members) {
        if (each.isFunction == drawn.isOperation) {
            sameKind.insert(each.name);
            if (each.name == drawn.name) {
                declared.push_back(&each);
            }
        }
    }
    std::string qualified = owner.qualifiedName() + "::" + drawn.name;
    if (declared.empty()) {
        return noSuch(drawn.isOperation ? "operation" : "field", drawn.name,
                      " in " + owner.qualifiedName() + " (" + owner.header + ")",
                      nearest(drawn.name, sameKind));
    }
    if (std::none_of(declared.begin(), declared.end(), [&](const CodeIndex::Member* each) {
            return each->isPure == drawn.isAbstract;
        })) {
        return qualified += drawn.isAbstract ? " is not pure virtual: drop the \"*\""
                                             : " is pure virtual (= 0): mark it \"*\"";
    }
    if (std::none_of(declared.begin(), declared.end(), [&](const CodeIndex::Member* each) {
            return shownType(each->type) == shownType(drawn.type);
        })) {
        return qualified += (drawn.isOperation ? " returns " : " has type ") +
                            shownType(declared.front()->type) + ", not " + shownType(drawn.type);
    }
    if (std::none_of(declared.begin(), declared.end(),
                     [&](const CodeIndex::Member* each) { return each->access == drawn.access; })) {
        return qualified += " is " + declared.front()->access + ", not " + drawn.access;
    }
    return std::nullopt;
}

bool checkClassExists(const Diagram& diagram, const MarkdownLine& line,
                      const std::string& className) {
    // The index holds only the project's own headers, so a std:: name is accepted without being
    // looked up.
    if (startsWith(className, "std::") ||
        diagram.code.classIn(diagram.scope, className) != nullptr) {
        return true;
    }
    // The failure is recorded here, so a caller that gets false has only to leave the name out.
    diagram.fail(line.number, noSuch("class", className, " in " + diagram.scope.described(),
                                     nearest(className, diagram.code.classNamesIn(diagram.scope))));
    return false;
}

void checkBases(const Diagram& diagram, const MarkdownLine& line, const std::string& derivedName,
                const std::vector<std::string>& baseNames) {
    const CodeIndex::Class* derived = diagram.code.classIn(diagram.scope, derivedName);
    if (derived == nullptr) {
        // A class of the standard library derives from none of the code's.
        const bool isStandard = startsWith(derivedName, "std::");
        for (const std::string& base : baseNames) {
            if (isStandard && !startsWith(base, "std::")) {
                diagram.fail(line.number, std::string(derivedName)
                                              .append(" does not derive from ")
                                              .append(base)
                                              .append(" (it is the standard library's)"));
            }
        }
        return;
    }
    for (const std::string& base : baseNames) {
        const std::string spelt = lastComponent(typeSpelling(base));
        if (std::none_of(derived->bases.begin(), derived->bases.end(),
                         [&](const std::string& each) { return lastComponent(each) == spelt; })) {
            diagram.fail(line.number,
                         derived->qualifiedName() + " does not derive from " + base +
                             (derived->bases.empty()
                                  ? " (it has no base)"
                                  : " (its bases: " + joined(derived->bases, ", ") + ")"));
        }
    }
}

// A base that a realization arrow draws has no operation with a body.
void checkInterface(const Diagram& diagram, const MarkdownLine& line, const std::string& base) {
    const CodeIndex::Class* interface = diagram.code.classIn(diagram.scope, base);
    const std::vector<CodeIndex::Member> none;
    for (const CodeIndex::Member& member : interface == nullptr ? none : interface->members) {
        // Not a constructor's or a destructor's, which have no type.
        if (member.isFunction && !member.isPure && !member.type.empty()) {
            diagram.fail(line.number, base + " is no interface, as " + member.name +
                                          " is not pure virtual: draw its subclasses with <|--");
            return;
        }
    }
}

// A relation's two ends, each as the classes it stands for.
struct Ends {
    std::vector<std::string> first;
    std::vector<std::string> second;
};

// The code of each class at the using end names a class of the other. A class of the standard
// library names none of the code's, only its own.
void checkUses(const Diagram& diagram, const MarkdownLine& line, const Ends& ends, bool firstUses) {
    const std::vector<std::string>& used = firstUses ? ends.second : ends.first;
    for (const std::string& user : firstUses ? ends.first : ends.second) {
        const CodeIndex::Class* userClass = diagram.code.classIn(diagram.scope, user);
        const bool isStandard = startsWith(user, "std::");
        const std::set<std::string> names =
            userClass == nullptr ? std::set<std::string>{} : diagram.code.namesUsedBy(*userClass);
        if ((userClass != nullptr || isStandard) && !used.empty() &&
            std::none_of(used.begin(), used.end(), [&](const std::string& each) {
                return names.count(lastComponent(each)) != 0 ||
                       (isStandard && startsWith(each, "std::"));
            })) {
            diagram.fail(line.number, user + "'s code names none of " + joined(used, ", ") +
                                          ", which the relation says it uses or holds");
        }
    }
}

// What an arrow says of its ends: an inheritance arrow's base is a direct base of each class at
// its other end, and a dotted one's an interface; an arrow's tail uses its head, and a diamond's
// end holds the other.
void checkArrow(const Diagram& diagram, const MarkdownLine& line, const std::string& mark,
                const Ends& ends) {
    const bool basesLeft = mark == "<|--" || mark == "<|..";
    if (basesLeft || mark == "--|>" || mark == "..|>") {
        const std::vector<std::string>& bases = basesLeft ? ends.first : ends.second;
        for (const std::string& derived : basesLeft ? ends.second : ends.first) {
            checkBases(diagram, line, derived, bases);
        }
        for (const std::string& base :
             mark.find("..") != std::string::npos ? bases : std::vector<std::string>{}) {
            checkInterface(diagram, line, base);
        }
        return;
    }
    static const std::set<std::string> firstUses{"-->", "..>", "*--", "o--"};
    static const std::set<std::string> secondUses{"<--", "<..", "--*", "--o"};
    if (firstUses.count(mark) != 0 || secondUses.count(mark) != 0) {
        checkUses(diagram, line, ends, firstUses.count(mark) != 0);
    }
}

// A stereotype, "<<Role>>", in a box: a role of each class the box stands for.
void checkStereotype(const Diagram& diagram, const MarkdownLine& line,
                     const std::vector<std::string>& classNames, const std::string& text) {
    for (const std::string& className : classNames) {
        if (const std::optional<std::string> refused =
                roleRefused(diagram.roles, className, text.substr(2, text.size() - 4))) {
            diagram.fail(line.number, *refused);
        }
    }
}

// "A ARROW B", maybe with ": label". Both ends are boxes or classes of the diagram's code, and
// the arrow says what checkArrow holds of them.
void checkRelation(const Diagram& diagram, const MarkdownLine& line, const Statement& relation,
                   const std::map<std::string, std::vector<std::string>>& boxes) {
    static const std::set<std::string> arrows{"<|--", "--|>", "<|..", "..|>", "-->", "<--", "..>",
                                              "<..",  "--",   "..",   "*--",  "--*", "o--", "--o"};
    if (relation.first.empty() || relation.second.empty() || arrows.count(relation.mark) == 0 ||
        !(relation.rest.empty() || startsWith(relation.rest, ":"))) {
        diagram.cannotRead(line);
        return;
    }
    const auto classesAt = [&](const std::string& end) {
        const auto box = boxes.find(end);
        return box != boxes.end()                     ? box->second
               : checkClassExists(diagram, line, end) ? std::vector<std::string>{end}
                                                      : std::vector<std::string>{};
    };
    checkArrow(diagram, line, relation.mark,
               {classesAt(relation.first), classesAt(relation.second)});
}

// "+name(arguments)", then "*" if it is abstract, then its return type; or "-name : type". Each
// class of the box must declare it itself, as drawn.
void checkMember(const Diagram& diagram, const MarkdownLine& line,
                 const std::vector<std::string>& classNames, const Statement& member) {
    const bool isOperation = startsWith(member.rest, "(");
    const std::size_t close = member.rest.find(')');
    const std::string after = member.rest.substr(std::min(close + 1, member.rest.size()));
    const bool isAbstract = isOperation && startsWith(after, "*");
    if (member.second.empty() || !isVisibility(member.mark) ||
        (isOperation ? close == std::string::npos : !startsWith(member.rest, ":"))) {
        diagram.cannotRead(line);
        return;
    }
    const DrawnMember drawn{
        member.second, isOperation, isAbstract,
        mermaidType(isOperation ? after.substr(isAbstract ? 1 : 0) : member.rest.substr(1)),
        accessOf.at(member.mark)};
    for (const std::string& className : classNames) {
        const CodeIndex::Class* owner = diagram.code.classIn(diagram.scope, className);
        if (const std::optional<std::string> wrong =
                owner == nullptr ? std::nullopt : disagreement(*owner, drawn)) {
            diagram.fail(line.number, *wrong);
        }
    }
}

// The classes that a "class" line's box stands for: those its label names, capitalised or
// std::, or else the box's own name. Each must be a class of the diagram's code.
std::vector<std::string> checkBox(const Diagram& diagram, const MarkdownLine& line,
                                  const Statement& declared) {
    std::string after = declared.rest;
    // Stands when the line has no label; a label replaces it, even one that names no class.
    std::vector<std::string> classNames{declared.second};
    const std::size_t close = after.find("\"]");
    if (startsWith(after, "[\"") && close != std::string::npos) {
        classNames.clear();
        // For `["CheesePizza"]` close is 13, so this reads the 11 characters from 2 on, and what
        // follows the label starts at 15. Lower-case words are taken as prose.
        for (const std::string& word : namesIn(after.substr(2, close - 2))) {
            if (isCapitalised(word) || startsWith(word, "std::")) {
                classNames.push_back(word);
            }
        }
        if (classNames.empty()) {
            diagram.fail(line.number, "the label of " + declared.second +
                                          " names no class: a label's class names are "
                                          "capitalised, and its prose is in lower case");
        }
        after = trimmed(after.substr(close + 2));
    }
    // After the name and its label only an opening brace may follow.
    if (declared.second.empty() || !(after.empty() || after == "{")) {
        diagram.cannotRead(line);
        return {};
    }
    std::vector<std::string> existing;
    // Reports each missing class once, here, and drops it, so the box's members and arrows are
    // checked against the remaining classes only.
    std::copy_if(classNames.begin(), classNames.end(), std::back_inserter(existing),
                 [&](const std::string& each) { return checkClassExists(diagram, line, each); });
    return existing;
}

} // namespace

void checkClassDiagram(const Diagram& diagram) {
    // Each box that a "class" line declares, and the classes it stands for.
    std::map<std::string, std::vector<std::string>> boxes;
    for (const MarkdownLine& line : diagram.lines) {
        const Statement declared = statementOf(trimmed(line.text));
        if (declared.first == "class" && declared.mark.empty()) {
            boxes[declared.second] = checkBox(diagram, line, declared);
        }
    }
    const auto classesOf = [&boxes](const std::string& box) {
        const auto found = boxes.find(box);
        return found == boxes.end() ? std::vector<std::string>{box} : found->second;
    };
    std::optional<std::string> openBox;
    for (const MarkdownLine& line : diagram.lines) {
        const std::string text = trimmed(line.text);
        const Statement read = statementOf(text);
        if (read.first == "class") {
            openBox = endsWith(text, "{") ? std::optional<std::string>(read.second) : std::nullopt;
        } else if (text == "}") {
            openBox.reset();
        } else if (openBox && startsWith(text, "<<") && endsWith(text, ">>")) {
            checkStereotype(diagram, line, classesOf(*openBox), text);
        } else if (openBox && read.first.empty() && isVisibility(read.mark)) {
            checkMember(diagram, line, classesOf(*openBox), read);
        } else if (read.mark == ":" && read.second.empty()) {
            if (boxes.count(read.first) != 0 || checkClassExists(diagram, line, read.first)) {
                checkMember(diagram, line, classesOf(read.first), statementOf(read.rest));
            }
        } else if (!text.empty() && read.mark != "%%" && read.mark != "<<" &&
                   read.first != "classDiagram" && read.first != "direction") {
            checkRelation(diagram, line, read, boxes);
        }
    }
}
