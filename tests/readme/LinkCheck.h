#pragma once

#include "tests/readme/TrackedTree.h"

#include <string>
#include <vector>

// Checks that each link of a document to a file of the tree leads somewhere: in
// "[text](HACKING.md#set-up)" or "[text](#known-uses)", the file is tracked, and the anchor is one
// that GitHub makes of a heading of that file: the heading in lowercase, letters, digits, "_" and
// "-" kept, each space a "-", the rest left out, and "-1", "-2" after a repeated one. A link with
// a scheme ("https://") is left alone. Each failure is one line, "DOCUMENT:LINE: what is wrong".
// The document's path is relative to the tree's root, and so is each link from its folder.
std::vector<std::string> checkLinks(const TrackedTree& tree, const std::string& document);
