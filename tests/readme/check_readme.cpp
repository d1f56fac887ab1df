// Checks that the lessons named on the command line agree with the tracked code of the tree they
// are at the root of, and that the walkthroughs of every guide named name the files their patches
// change; with --write, first writes the lessons' generated parts. Run from the tree's root: see
// runCheckReadme in ReadmeCheck.h.

#include "tests/readme/ReadmeCheck.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    return runCheckReadme(".", std::vector<std::string>(argv + 1, argv + argc), std::cout);
}
