// The checks beside the README's, over a small tree of their own: HACKING.md's walkthroughs held
// to their patches, and the README's counts of the classic program's files. Each passes when the
// text agrees with the tree, and each broken claim fails, naming the line and what is missing.

#include "tests/readme/ClassicCountCheck.h"
#include "tests/readme/ScratchTree.h"
#include "tests/readme/WalkthroughCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A patch that changes two files of the classic program and one of the tests, and adds two files
// to the classic program and one to the companion; and a folder of two classes and their test.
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
              "diff --git a/ordering/main.cpp b/ordering/main.cpp\n"
              "new file mode 100644\n"
              "diff --git a/modern/pizzas/Cheese.cpp b/modern/pizzas/Cheese.cpp\n"
              "new file mode 100644\n"
              "diff --git a/tests/Region.cpp b/tests/Region.cpp\n");
        write(root / "examples/texas/Shop.h", "#pragma once\n");
        write(root / "examples/texas/deep/Shop.cpp", "\n");
        write(root / "examples/texas/ShopTest.cpp", "\n");
        write(root / "examples/texas/ShopTest.h", "#pragma once\n");
        write(root / "examples/texas/modern/Shop.h", "#pragma once\n");
    }

    std::vector<std::string> walkthroughs(const std::string& guide) const {
        write(root / "HACKING.md", guide);
        return checkWalkthroughs(root / "HACKING.md");
    }

    std::vector<std::string> classicCounts(const std::string& readme) const {
        write(root / "README.md", readme);
        return checkClassicCounts(root / "README.md");
    }
};

// The files the walkthrough must name, each in a step of its own subsection.
const std::string walkthroughSteps =
    "### The shop\n"
    "\n"
    "1. `ordering/Shop.cpp` makes the new pizza, `pizzas/Cheese.cpp`.\n"
    "2. `ingredients/CMakeLists.txt` lists nothing new.\n"
    "\n"
    "### The tests\n"
    "\n"
    "3. `tests/Region.cpp` gains the row.\n";

TEST_F(PatchChecksTree, WalkthroughThatNamesEveryFileItsPatchChangesPasses) {
    // The sentence wraps; the files the patch adds need no name.
    EXPECT_EQ(walkthroughs("# Guide\n"
                           "\n"
                           "## Adding a region\n"
                           "\n"
                           "Its patch, `examples/region.patch`, is this walkthrough\n"
                           "   done.\n"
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
        BrokenWalkthrough{"AFileLeftOut",
                          "## Adding a region\n"
                          "\n"
                          "`examples/region.patch` is this walkthrough done.\n"
                          "\n"
                          "1. `ordering/Shop.cpp` and `tests/Region.cpp`.\n",
                          {"HACKING.md:3: the walkthrough \"Adding a region\" does not name "
                           "`ingredients/CMakeLists.txt`, which examples/region.patch changes"}},
        BrokenWalkthrough{"FilesNamedOnlyInACommandOrInTheNextSection",
                          "## Adding a region\n"
                          "\n"
                          "`examples/region.patch` is this walkthrough done: `ordering/Shop.cpp`.\n"
                          "\n"
                          "```sh\n"
                          "git diff ingredients/CMakeLists.txt `tests/Region.cpp`\n"
                          "```\n"
                          "\n"
                          "## Adding a kind\n"
                          "\n"
                          "`ingredients/CMakeLists.txt` and `tests/Region.cpp`.\n",
                          {"HACKING.md:3: the walkthrough \"Adding a region\" does not name "
                           "`ingredients/CMakeLists.txt`, which examples/region.patch changes",
                           "HACKING.md:3: the walkthrough \"Adding a region\" does not name "
                           "`tests/Region.cpp`, which examples/region.patch changes"}},
        BrokenWalkthrough{"APatchThatIsNotThere",
                          "## Adding a region\n"
                          "\n"
                          "`examples/regoin.patch` is this walkthrough done.\n",
                          {"HACKING.md:3: no such patch examples/regoin.patch"}}),
    testing::PrintToStringParamName());

TEST_F(PatchChecksTree, GuideThatIsNotThereFails) {
    EXPECT_EQ(checkWalkthroughs(root / "HACKING.md"),
              std::vector<std::string>{"HACKING.md: no such file"});
}

TEST_F(PatchChecksTree, ClassicCountsThatAgreeWithThePatchAndTheFolderPass) {
    // The patch changes or adds four files under ordering/, pizzas/ and ingredients/; the
    // folder holds two files besides its tests and its companion. A fenced block holds no claim.
    EXPECT_EQ(classicCounts("| Region | `examples/region.patch`, 4 classic files of 6 files |\n"
                            "| Texas | `examples/texas/`: 2 classic files |\n"
                            "\n"
                            "```\n"
                            "7 classic files\n"
                            "```\n"),
              std::vector<std::string>{});
}

TEST_F(PatchChecksTree, ClassicCountThatDisagreesOrNamesNothingFails) {
    EXPECT_EQ(
        classicCounts(
            "`examples/region.patch` changes 5 classic files.\n"
            "`examples/texas/` holds 3 classic files; `examples/region.patch` 4 classic "
            "files.\n"
            "1 classic file, before `examples/texas/`.\n"
            "`examples/gone.patch`, 2 classic files; `examples/gone/`, 1 classic file.\n"),
        (std::vector<std::string>{
            "README.md:1: examples/region.patch changes 4 classic files, not 5",
            "README.md:2: examples/texas/ holds 2 classic files, not 3",
            "README.md:3: \"1 classic file\" follows no `examples/NAME.patch` or `examples/NAME/`",
            "README.md:4: no such patch examples/gone.patch",
            "README.md:4: no such folder examples/gone/"}));
}

} // namespace
