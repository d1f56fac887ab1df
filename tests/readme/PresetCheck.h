#pragma once

#include "tests/readme/TrackedTree.h"

#include <string>
#include <vector>

// Checks that each preset a document's commands name, "--preset NAME" in its prose or its code
// blocks, is one that a tracked presets file of the tree (a file whose name ends in
// "Presets.json") names, so that a renamed preset cannot leave a command in the guides that fails.
// Each failure is one line, "DOCUMENT:LINE: what is wrong". The document's path is relative to the
// tree's root.
std::vector<std::string> checkPresets(const TrackedTree& tree, const std::string& document);
