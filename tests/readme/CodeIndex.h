#pragma once

#include "tests/readme/TrackedTree.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What the code of a source tree declares, as the README's check needs it: every class that a
// header defines, with its namespace, its header, its direct bases and its members, and the tree's
// paths. Only the tree's tracked files count, and the headers that the patches under examples/ add
// or change, each as its patch. Comments and literals are not code, so a name that appears only
// in them does not count.
class CodeIndex {
public:
    struct Member {
        std::string name;
        // A function's return type, empty for a constructor; a data member's type. Both as
        // typeSpelling writes them.
        std::string type;
        bool isFunction;
        bool isPure;
        // "public", "protected" or "private", as the class's labels or its keyword's default.
        std::string access;
    };

    struct Class {
        std::string name;
        // The enclosing namespaces and classes, "::" between them; empty for the global namespace.
        std::string scope;
        // The header, relative to the root, or the patch that adds it.
        std::string header;
        // As written, in typeSpelling.
        std::vector<std::string> bases;
        std::vector<Member> members;

        std::string qualifiedName() const { return scope.empty() ? name : scope + "::" + name; }
    };

    // Where a diagram's "%% code:" line says its classes are: the folders whose headers define
    // them, and the namespace its unqualified names are in.
    struct Scope {
        std::vector<std::string> folders;
        std::string nameSpace;

        // As the "%% code:" line writes it.
        std::string described() const;
    };

    explicit CodeIndex(const TrackedTree& tracked);

    const std::vector<Class>& classes() const { return classList; }
    // Every tracked file and every folder that holds one, relative to the root, "/" between parts.
    const std::vector<std::string>& paths() const { return treePaths; }

    // The class of that name, or qualified name, that a header in the scope's folders defines in
    // its namespace.
    const Class* classIn(const Scope& scope, const std::string& className) const;
    // The names that the scope's classes are written with.
    std::set<std::string> classNamesIn(const Scope& scope) const;
    // The names that the code of the class's header and of its source beside it use.
    std::set<std::string> namesUsedBy(const Class& each) const;
    // The nearest of the tree's paths; for a bare file name, the path of the nearest file name,
    // so that the message says where the file really is.
    std::optional<std::string> nearestPath(const std::string& path) const;

private:
    // An open brace: a namespace's or a class's, with its name, or another block's, unnamed.
    struct Block {
        std::string name;
        // The class's, in classList, and the access its members have at this point.
        std::optional<std::size_t> classIndex;
        std::string access;
    };

    void index(const std::string& relativePath, const std::vector<std::string>& tokens);
    Block opened(const std::string& relativePath, const std::vector<std::string>& declaration,
                 const std::vector<Block>& enclosing);

    const TrackedTree& tree;
    std::vector<Class> classList;
    std::vector<std::string> treePaths;
};

// The names and single punctuation characters of a text, as C++ reads them: comments and
// literals left out, numbers kept.
std::vector<std::string> codeTokens(const std::string& text);
// A type as the check compares types: its tokens, a space only between two names, "std::"
// dropped. "std::string *" and "string*" are both "string*".
std::string typeSpelling(const std::string& text);
bool isName(const std::string& token);
// The C++ name, "::" allowed, at the start of the text.
std::string leadingName(const std::string& text);
// The name after its last "::".
std::string lastComponent(const std::string& name);
