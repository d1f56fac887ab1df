#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the code of a source tree declares, as the README's check needs it: every class that a
// header defines, with its namespace, its header, its direct bases and its members, and the tree's
// paths. The headers that the patches under examples/ add or change count too, each as its patch.
// Comments and literals are not code, so a name that appears only in them does not count. The
// build directories and hidden folders at the root are left out.
class CodeIndex {
public:
    struct Member {
        std::string name;
        // A function's return type, empty for a constructor; a data member's type. Both as
        // typeSpelling writes them.
        std::string type;
        bool isFunction;
        bool isPure;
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

    explicit CodeIndex(const std::filesystem::path& root);

    const std::vector<Class>& classes() const { return classList; }
    // Every file and folder, relative to the root, with "/" between its parts.
    const std::vector<std::string>& paths() const { return treePaths; }

private:
    // An open brace: a namespace's or a class's, with its name, or another block's, unnamed.
    struct Block {
        std::string name;
        // The class's, in classList.
        std::optional<std::size_t> classIndex;
    };

    void index(const std::string& relativePath, const std::vector<std::string>& tokens);
    Block opened(const std::string& relativePath, const std::vector<std::string>& declaration,
                 const std::vector<Block>& enclosing);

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
