// Checks that the README agrees with the code beside it, and that HACKING.md's walkthroughs
// beside it name every file their patches change: prints each disagreement, naming the file's
// line, and fails when there is any.

#include "tests/readme/ClassicCountCheck.h"
#include "tests/readme/ReadmeCheck.h"
#include "tests/readme/WalkthroughCheck.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_readme <path of README.md at the root of the tree>\n";
        return 2;
    }
    const std::filesystem::path readme = argv[1];
    std::vector<std::string> failures = checkReadme(readme);
    for (const std::vector<std::string>& more :
         {checkClassicCounts(readme), checkWalkthroughs(readme.parent_path() / "HACKING.md")}) {
        failures.insert(failures.end(), more.begin(), more.end());
    }
    for (const std::string& failure : failures) {
        std::cout << failure << '\n';
    }
    return failures.empty() ? 0 : 1;
}
