#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Checks the counts of the classic program's files that a README states. Each "N classic files"
// in its prose is held to the patch (`examples/NAME.patch`) or folder (`examples/NAME/`) named
// alone in backticks last before it on its line: for a patch, N must be the number of files it
// changes or adds under ingredients/, pizzas/ and ordering/; for a folder, the number of its
// files, recursively, but its tests (*Test.cpp). Each failure is one line,
// "README.md:<line>: <what the patch or folder has instead>".
std::vector<std::string> checkClassicCounts(const std::filesystem::path& readme);
