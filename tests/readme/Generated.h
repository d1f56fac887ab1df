#pragma once

#include "tests/readme/TrackedTree.h"

#include <cstddef>
#include <string>
#include <vector>

// The parts of a document that the tree writes, each after a marker line of its own, an HTML
// comment that Markdown does not show:
// - "<!-- excerpt: FILE NAME -->": a fenced block of FILE's lines between "// readme: NAME" and
//   "// readme: end" (or "# readme: ..." in a file of "#" comments), piece by piece. The
//   generator writes "// ..." between two pieces, and after a piece whose end mark has a note,
//   "// readme: end: NOTE", the elision "// ... NOTE".
// - "<!-- excerpt: PATCH FILE NAME -->": a fenced diff of the hunks of FILE in PATCH whose "@@"
//   line names NAME, as the patch has them.
// - "<!-- families: SOURCE -->" before a table whose header names fields of the struct that
//   SOURCE's header declares: a row per value that SOURCE defines of it, its fields in the
//   header's order ("Region" for the name, its words split).
// - "<!-- costs -->" before a table: in each row, "N classic files" and "N files" are the counts
//   of the `examples/NAME.patch` or `examples/NAME/` that the row names first. A patch's files
//   are those it changes, as `git apply --numstat` lists them; a folder's are its tracked files,
//   its tests (*Test.cpp) no classic file.
struct GeneratedPart {
    // What the marker asks for, as failures name it: "excerpt FILE NAME".
    std::string name;
    // The marker's line, from 1.
    std::size_t marker;
    // The lines after the marker that the part holds now: their index, and how many.
    std::size_t first;
    std::size_t length;
    // What the tree writes there.
    std::vector<std::string> lines;
};

// Each generated part of a document's lines, in order. What the tree cannot write (a mark or a
// field that is not there) is a failure each, "DOCUMENT:<line>: <what is missing>", and no part.
std::vector<GeneratedPart> generatedParts(const TrackedTree& tree, const std::string& document,
                                          const std::vector<std::string>& lines,
                                          std::vector<std::string>& failures);
