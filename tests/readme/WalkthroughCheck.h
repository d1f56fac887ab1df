#pragma once

#include "tests/readme/TrackedTree.h"

#include <string>
#include <vector>

// Checks that each walkthrough in a document (HACKING.md) names every file that its patch changes.
// A walkthrough is the section whose heading follows a marker line "<!-- patch: examples/NAME.patch
// -->" (blank lines between allowed), to the next heading of the same level or higher, its
// subsections included. Every file the patch changes or deletes, not those it adds, must be in
// that section's prose as inline code, by its whole path from the root. Each failure is one line,
// "DOCUMENT:<line of the marker>: <what is missing>". The document's path is relative to the
// tree's root.
std::vector<std::string> checkWalkthroughs(const TrackedTree& tree, const std::string& document);
