// Checks that the README agrees with the code beside it: prints each disagreement, naming the
// README's line, and fails when there is any.

#include "tests/readme/ReadmeCheck.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_readme <path of README.md at the root of the tree>\n";
        return 2;
    }
    const std::vector<std::string> failures = checkReadme(argv[1]);
    for (const std::string& failure : failures) {
        std::cout << failure << '\n';
    }
    return failures.empty() ? 0 : 1;
}
