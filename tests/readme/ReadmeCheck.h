#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Checks that a README agrees with the code of the tree at whose root it lies: its mermaid class
// diagrams with the classes of the folders each names, its sequence diagram with the call trace it
// names, the classes, paths and counts its prose states, the file counts it states for a patch or
// a folder under examples/, and the excerpts it says come from a file. Each failure is one line,
// "README.md:<line>: <what the code has instead>", in the README's order; last, a README.md of
// more than the lesson's 3,500 words, as `wc -w` counts them, fails naming its count.
std::vector<std::string> checkReadme(const std::filesystem::path& readme);
