#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Checks that each walkthrough in a guide, HACKING.md, names every existing file that its patch
// changes. A walkthrough is the section whose prose says "`examples/NAME.patch` is this
// walkthrough done": from the heading above that sentence to the next heading of the same level
// or higher, its subsections included. Every file the patch changes or deletes, not those it
// adds, must be in that section's prose as inline code, by its whole path from the root. Each
// failure is one line, "HACKING.md:<line of the sentence>: <what is missing>".
std::vector<std::string> checkWalkthroughs(const std::filesystem::path& guide);
