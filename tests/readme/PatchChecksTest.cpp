// Beside the README's check, over small trees of their own: HACKING.md's walkthroughs held to
// their patches, the documents' links and presets, and check_readme's own work, its files named on
// its command line, its output and its exit status.

#include "tests/readme/LinkCheck.h"
#include "tests/readme/PresetCheck.h"
#include "tests/readme/ReadmeCheck.h"
#include "tests/readme/ScratchTree.h"
#include "tests/readme/WalkthroughCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A patch that changes two files of the classic program, one at the root and one of the tests,
// and adds two files to the classic program and one to the companion.
class PatchChecksTree : public ScratchTree {
protected:
    void SetUp() override {
        ScratchTree::SetUp();
        write(root / "examples/region.patch",
              "diff --git a/ordering/Shop.cpp b/ordering/Shop.cpp\n"
              "index 1111111..2222222 100644\n"
              "--- a/ordering/Shop.cpp\n"
              "+++ b/ordering/Shop.cpp\n"
              "@@ -1 +1 @@\n"
              "-new file mode in a line of code is no header\n"
              "+new file mode in a line of code is no header, either\n"
              "diff --git a/pizzas/Cheese.cpp b/pizzas/Cheese.cpp\n"
              "new file mode 100644\n"
              "diff --git a/ingredients/CMakeLists.txt b/ingredients/CMakeLists.txt\n"
              "diff --git a/CMakeLists.txt b/CMakeLists.txt\n"
              "diff --git a/ordering/main.cpp b/ordering/main.cpp\n"
              "new file mode 100644\n"
              "diff --git a/modern/pizzas/Cheese.cpp b/modern/pizzas/Cheese.cpp\n"
              "new file mode 100644\n"
              "diff --git a/tests/Region.cpp b/tests/Region.cpp\n");
    }

    std::vector<std::string> walkthroughs(const std::string& guide) const {
        write(root / "HACKING.md", guide);
        return checkWalkthroughs(tracked(), "HACKING.md");
    }
};

// The files the walkthrough must name, each in a step of its own subsection.
const std::string walkthroughSteps =
    "### The shop\n"
    "\n"
    "1. `ordering/Shop.cpp` makes the new pizza, `pizzas/Cheese.cpp`.\n"
    "2. `ingredients/CMakeLists.txt` lists nothing new, and `CMakeLists.txt` the folder.\n"
    "\n"
    "### The tests\n"
    "\n"
    "3. `tests/Region.cpp` gains the row.\n";

TEST_F(PatchChecksTree, WalkthroughThatNamesEveryFileItsPatchChangesPasses) {
    // The files the patch adds need no name.
    EXPECT_EQ(walkthroughs("# Guide\n"
                           "\n"
                           "<!-- patch: examples/region.patch -->\n"
                           "\n"
                           "## Adding a region\n"
                           "\n" +
                           walkthroughSteps + "\n## The next section\n"),
              std::vector<std::string>{});
}

using BrokenWalkthrough = BrokenText;

class WalkthroughCheckTest : public PatchChecksTree,
                             public testing::WithParamInterface<BrokenWalkthrough> {};

TEST_P(WalkthroughCheckTest, FailsNamingTheLineTheSectionAndTheFile) {
    EXPECT_EQ(walkthroughs(GetParam().text), GetParam().failures);
}

INSTANTIATE_TEST_SUITE_P(
    Walkthroughs, WalkthroughCheckTest,
    testing::Values(
        BrokenWalkthrough{"FilesLeftOutOneOfThemAtTheRoot",
                          "<!-- patch: examples/region.patch -->\n"
                          "## Adding a region\n"
                          "\n"
                          "1. `ordering/Shop.cpp` and `tests/Region.cpp`.\n",
                          {"HACKING.md:1: the walkthrough \"Adding a region\" does not name "
                           "`ingredients/CMakeLists.txt`, which examples/region.patch changes",
                           "HACKING.md:1: the walkthrough \"Adding a region\" does not name "
                           "`CMakeLists.txt`, which examples/region.patch changes"}},
        BrokenWalkthrough{"FilesNamedOnlyInACommandOrInTheNextSection",
                          "<!-- patch: examples/region.patch -->\n"
                          "## Adding a region\n"
                          "\n"
                          "`ordering/Shop.cpp`, `CMakeLists.txt`.\n"
                          "\n"
                          "```sh\n"
                          "git diff ingredients/CMakeLists.txt `tests/Region.cpp`\n"
                          "```\n"
                          "\n"
                          "## Adding a kind\n"
                          "\n"
                          "`ingredients/CMakeLists.txt` and `tests/Region.cpp`.\n",
                          {"HACKING.md:1: the walkthrough \"Adding a region\" does not name "
                           "`ingredients/CMakeLists.txt`, which examples/region.patch changes",
                           "HACKING.md:1: the walkthrough \"Adding a region\" does not name "
                           "`tests/Region.cpp`, which examples/region.patch changes"}},
        BrokenWalkthrough{"APatchThatIsNotThere",
                          "<!-- patch: examples/regoin.patch -->\n## Adding a region\n",
                          {"HACKING.md:1: no such patch examples/regoin.patch"}},
        BrokenWalkthrough{"AMarkerBeforeNoHeading",
                          "<!-- patch: examples/region.patch -->\n\nProse.\n## Adding a region\n",
                          {"HACKING.md:1: the marker of examples/region.patch's walkthrough must "
                           "stand before its heading"}}),
    testing::PrintToStringParamName());

TEST_F(PatchChecksTree, GuideThatIsNotThereFails) {
    EXPECT_EQ(checkWalkthroughs(tracked(), "HACKING.md"),
              std::vector<std::string>{"HACKING.md: no such file"});
}

// A link leads to a tracked file, and to a heading of it as GitHub names its anchor; the failures
// name the line.
TEST_F(ScratchTree, LinksLeadToATrackedFileAndAHeadingOfIt) {
    write(root / "HACKING.md", "# Guide\n\n## Set up\n\n## Today's C++, in `modern/`\n\n"
                               "```sh\n# Not a heading\n```\n\n## Set up\n");
    write(root / "README.md",
          "# A README\n\n[guide](HACKING.md), [its set-up](HACKING.md#set-up), "
          "[again](HACKING.md#set-up-1), [today](HACKING.md#todays-c-in-modern), "
          "[a site](https://example.com/#nowhere), [here](#a-readme).\n"
          "[no file](HACKING.txt), [no heading](HACKING.md#not-a-heading), [not here](#set-up), "
          "[removed](web/gone.png).\n");
    writeUntracked(root / "web/gone.png", "");
    EXPECT_EQ(checkLinks(tracked(), "README.md"),
              (std::vector<std::string>{
                  "README.md:4: the link to HACKING.txt leads to no tracked file",
                  "README.md:4: the link to HACKING.md#not-a-heading leads to no heading of "
                  "HACKING.md",
                  "README.md:4: the link to #set-up leads to no heading of README.md",
                  "README.md:4: the link to web/gone.png leads to no tracked file"}));
}

// A preset a command names is one a tracked presets file names, of any kind; the failures name
// the line.
TEST_F(ScratchTree, PresetsNamedAreThePresetsFilesOwn) {
    write(root / "CMakePresets.json", R"({"configurePresets": [{"name": "test"}],
        "buildPresets": [{"name": "run", "configurePreset": "test"}]})");
    write(root / "cmake/CIPresets.json", R"({"workflowPresets": [{"name" : "ci-tidy"}]})");
    writeUntracked(root / "CMakeUserPresets.json", R"({"configurePresets": [{"name": "mine"}]})");
    write(root / "HACKING.md", "```sh\ncmake --preset test && cmake --build --preset run\n"
                               "cmake --workflow --preset=ci-tidy\n```\n"
                               "Then `ctest --preset tset`, or `cmake --preset mine`.\n");
    EXPECT_EQ(checkPresets(tracked(), "HACKING.md"),
              (std::vector<std::string>{"HACKING.md:5: no presets file names a preset tset",
                                        "HACKING.md:5: no presets file names a preset mine"}));
}

// check_readme as CI runs it: a README that disagrees with its tree, with a HACKING.md beside it
// that agrees, prints the one failure and exits 1.
class CheckReadmeTree : public PatchChecksTree {
protected:
    void SetUp() override {
        PatchChecksTree::SetUp();
        write(root / "README.md", "# A README\n\nSee `HACKING.md`.\n");
        write(root / "HACKING.md", "# Guide\n");
        write(root / "examples/region/RegionalShop.h", "#pragma once\n");
    }

    // Its exit status, and what it printed.
    std::pair<int, std::string> run(std::vector<std::string> arguments) {
        const std::string list = (root / "tracked.txt").generic_string();
        std::string files;
        for (const std::string& file : tracked().files) {
            files += file + "\n";
        }
        writeUntracked(list, files);
        const auto option = std::find(arguments.begin(), arguments.end(), "--tracked");
        if (option != arguments.end()) {
            arguments.insert(option + 1, list);
        }
        std::ostringstream out;
        const int status = runCheckReadme(root, arguments, out);
        return {status, out.str()};
    }
};

TEST_F(CheckReadmeTree, ReadmeThatDisagreesFailsWithItsOneMessage) {
    const std::vector<std::string> arguments{"--tracked", "README.md", "--guide", "HACKING.md"};
    EXPECT_EQ(run(arguments), std::make_pair(0, std::string()));
    write(root / "README.md", "# A README that disagrees with its tree\n\n"
                              "This folder holds no `Shop.h`.\n");
    EXPECT_EQ(run(arguments), std::make_pair(1, std::string("README.md:3: no such path Shop.h\n")));
}

// Every file named is checked: each lesson as the README, and the walkthroughs of the guides.
TEST_F(CheckReadmeTree, EveryFileNamedIsChecked) {
    write(root / "TEACHING.md", "`Teacher.h`\n");
    write(root / "HACKING.md",
          "<!-- patch: examples/region.patch -->\n## Adding a region\n\n" +
              walkthroughSteps.substr(0, walkthroughSteps.find("### The tests")));
    EXPECT_EQ(run({"--tracked", "README.md", "TEACHING.md", "--guide", "HACKING.md"}),
              std::make_pair(1, std::string("TEACHING.md:1: no such path Teacher.h\n"
                                            "HACKING.md:1: the walkthrough \"Adding a region\" "
                                            "does not name `tests/Region.cpp`, which "
                                            "examples/region.patch changes\n")));
}

// --write writes the lessons' generated parts, and the check then holds them as written.
TEST_F(CheckReadmeTree, WriteWritesTheGeneratedParts) {
    const std::string table = "<!-- costs -->\n| Region | `examples/region/`: 9 files |\n";
    write(root / "README.md", table);
    EXPECT_EQ(run({"--tracked", "README.md"}).first, 1);
    EXPECT_EQ(run({"--write", "--tracked", "README.md"}), std::make_pair(0, std::string()));
    EXPECT_EQ(read(root / "README.md"),
              "<!-- costs -->\n| Region | `examples/region/`: 1 files |\n");
    EXPECT_EQ(run({"--tracked", "README.md"}), std::make_pair(0, std::string()));
}

TEST_F(CheckReadmeTree, ArgumentsItCannotReadExitWithTwo) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"README.md"}, {"--tracked"}, {"--tracked", "--frobnicate"}}) {
        const auto [status, printed] = run(arguments);
        EXPECT_EQ(status, 2) << printed;
        EXPECT_EQ(printed.rfind("usage: check_readme", 0), 0U) << printed;
    }
}

} // namespace
