#pragma once

#include "tests/readme/Text.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// A source tree as git tracks it: its root, and the paths of its tracked files from the root, as
// `git ls-files` lists them. Every path and count the checks state resolves against these files
// alone, so an untracked file, an editor's backup or a `.rej` changes nothing.
struct TrackedTree {
    std::filesystem::path root;
    std::set<std::string> files;

    // The tracked files under a folder, "examples/texas/" or "examples/texas", at any depth.
    std::vector<std::string> filesUnder(std::string folder) const {
        if (!endsWith(folder, "/")) {
            folder += "/";
        }
        std::vector<std::string> under;
        for (auto file = files.lower_bound(folder);
             file != files.end() && startsWith(*file, folder); ++file) {
            under.push_back(*file);
        }
        return under;
    }
    bool hasFile(const std::string& path) const { return files.count(path) != 0; }
    // A tracked file, or a folder that holds one; a folder may end in "/".
    bool has(const std::string& path) const {
        return (!endsWith(path, "/") && hasFile(path)) || !filesUnder(path).empty();
    }
};

// The tree at root whose tracked files the list names, one a line.
inline TrackedTree trackedTree(const std::filesystem::path& root, const std::string& list) {
    TrackedTree tree{root, {}};
    for (std::string& line : linesOf(list)) {
        if (!line.empty()) {
            tree.files.insert(std::move(line));
        }
    }
    return tree;
}
