#pragma once

// The fixture of the README checks' tests, a small tree of files written afresh for each test,
// and a row of their tables of broken texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

class ScratchTree : public testing::Test {
protected:
    static void write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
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

    std::filesystem::path root;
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
