#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One file that a git patch changes, by its path from the root, and whether the patch adds it.
struct PatchedFile {
    std::string path;
    bool added;
};

// Every file the patch at this path changes, adds or deletes, in the patch's order: one per
// "diff --git a/PATH b/PATH" line, added when a "new file mode" line follows it.
std::vector<PatchedFile> filesOfPatch(const std::filesystem::path& patch);
