/*
 * Reads a git patch line by line, opening an entry at each file's header line and marking the
 * latest entry as added if its mode line follows.
 */
#include "tests/readme/PatchFiles.h"

#include "tests/readme/Text.h"

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

std::vector<PatchedFile> filesOfPatch(const std::filesystem::path& patch) {
    std::vector<PatchedFile> files;
    for (const std::string& line : linesOf(patch)) {
        if (startsWith(line, "diff --git ")) {
            // "diff --git a/PATH b/PATH": the path as the patch leaves it, after "b/".
            std::istringstream words(line.substr(std::string("diff --git ").size()));
            std::string before;
            std::string after;
            words >> before >> after;
            files.push_back({after.substr(std::min<std::size_t>(2, after.size())), false});
        } else if (startsWith(line, "new file mode ") && !files.empty()) {
            // Lines inside a hunk start with a space, plus or minus, so code cannot pass for this
            // header.
            files.back().added = true;
        }
    }
    return files;
}
