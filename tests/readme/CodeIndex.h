#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the code of a source tree declares, as the README's check needs it: the classes and the
// headers that define them, the names each header declares, every name that some source follows
// with "(", and the tree's paths. Comments and literals are not code, so a name that appears only
// in them does not count. The build directories and hidden folders at the root are left out.
class CodeIndex {
public:
    explicit CodeIndex(const std::filesystem::path& root);

    // The headers, relative to the root, that define a class or struct of this name.
    std::vector<std::string> headersDefining(const std::string& className) const;
    // Names a header follows with "(": its operations, constructors and the calls in it.
    const std::set<std::string>& operationsIn(const std::string& header) const;
    // Names a header declares as data: followed by ";", "=", "{" or "[".
    const std::set<std::string>& fieldsIn(const std::string& header) const;
    const std::vector<std::string>& headers() const { return headerPaths; }

    const std::set<std::string>& classes() const { return classNames; }
    // Every name that some header or source follows with "(", main included.
    const std::set<std::string>& functions() const { return functionNames; }
    // Every file and folder, relative to the root, with "/" between its parts.
    const std::vector<std::string>& paths() const { return treePaths; }

private:
    struct HeaderNames {
        std::set<std::string> operations;
        std::set<std::string> fields;
    };

    void index(const std::string& relativePath, const std::filesystem::path& file);

    std::vector<std::string> headerPaths;
    std::map<std::string, HeaderNames> namesByHeader;
    std::map<std::string, std::vector<std::string>> headersByClass;
    std::set<std::string> classNames;
    std::set<std::string> functionNames;
    std::vector<std::string> treePaths;
};
