#include "tests/readme/PatchFiles.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

std::vector<PatchedFile> filesOfPatch(const std::filesystem::path& patch) {
    std::ifstream input(patch, std::ios::binary);
    std::vector<PatchedFile> files;
    for (std::string line; std::getline(input, line);) {
        if (line.rfind("diff --git ", 0) == 0) {
            // "diff --git a/PATH b/PATH": the path as the patch leaves it, after "b/".
            std::istringstream words(line.substr(std::string("diff --git ").size()));
            std::string before;
            std::string after;
            words >> before >> after;
            files.push_back({after.substr(2), false});
        } else if (line.rfind("new file mode ", 0) == 0 && !files.empty()) {
            files.back().added = true;
        }
    }
    return files;
}
