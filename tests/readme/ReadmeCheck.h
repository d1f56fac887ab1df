#pragma once

#include "tests/readme/TrackedTree.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// Checks that a lesson (README.md, or a guide that must hold as it does) agrees with the tracked
// code of the tree: that its generated parts (Generated.h) are what the tree writes, its mermaid
// class diagrams agree with the classes of the folders each names, its sequence diagram with the
// call trace it names, and the classes and paths its prose names exist. With `write`, it first
// writes the generated parts into the document. Each failure is one line,
// "DOCUMENT:<line>: <what the code has instead>", in the document's order; last, a README.md of
// more than the lesson's 3,500 words, as `wc -w` counts them without the marker lines, fails
// naming its count. The document's path is relative to the tree's root.
std::vector<std::string> checkLesson(const TrackedTree& tree, const std::string& document,
                                     bool write);

// check_readme's work, from the tree at root, with its arguments after the program's name: checks
// each lesson, and every walkthrough, link and preset in the lessons and guides
// (WalkthroughCheck.h, LinkCheck.h, PresetCheck.h); prints each failure on a line of out, and
// returns 1 if there is any, 0 if none, 2 for arguments it cannot read.
int runCheckReadme(const std::filesystem::path& root, const std::vector<std::string>& arguments,
                   std::ostream& out);
