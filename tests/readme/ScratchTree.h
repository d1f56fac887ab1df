#pragma once

// The fixture of the README checks' tests, a small tree of files written afresh for each test,
// and a row of their tables of broken texts.

#include "tests/readme/TrackedTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

class ScratchTree : public testing::Test {
protected:
    static void write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    static std::string read(const std::filesystem::path& file) {
        std::ifstream input(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    }

    void SetUp() override {
        // One folder per test, so that ctest can run them side by side.
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(folder.begin(), folder.end(), '/', '_');
        root = std::filesystem::path(README_CHECK_SCRATCH_DIR) / folder;
        std::filesystem::remove_all(root);
    }

    void TearDown() override { std::filesystem::remove_all(root); }

    // A file that git would not list: an editor's backup, a .rej, a build's output.
    void writeUntracked(const std::filesystem::path& file, const std::string& text) {
        write(file, text);
        untracked.insert(file.lexically_relative(root).generic_string());
    }

    // The tree as git would track it: every file written but the untracked.
    TrackedTree tracked() const {
        TrackedTree tree{root, {}};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string path = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && untracked.count(path) == 0) {
                tree.files.insert(path);
            }
        }
        return tree;
    }

    std::filesystem::path root;
    std::set<std::string> untracked;
};

// A text whose claims are broken: its name, in the test's name and in a failure's report; the
// text; and the failures the check gives for it, in order.
struct BrokenText {
    const char* name;
    std::string text;
    std::vector<std::string> failures;
};

inline void PrintTo(const BrokenText& row, std::ostream* out) {
    *out << row.name;
}
