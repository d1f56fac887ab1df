#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Checks that a README agrees with the code of the tree at whose root it lies: the classes and
// operations its mermaid diagrams name, the paths it puts in backticks, the file counts it states
// for a patch or a folder under examples/, and the excerpts it says come from a file. Each failure
// is one line, "README.md:<line>: <what the code has instead>", in the README's order.
std::vector<std::string> checkReadme(const std::filesystem::path& readme);
