// Every end-to-end test that needs POSIX, shown as skipped where the build is for Windows, so that
// a Windows test report says what it did not run and why. tests/CMakeLists.txt reads the rows from
// the POSIX-only sources themselves: each test's suite and name, and the comment that opens its
// file. The build compiles this file only for Windows.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct PosixOnlyTest {
    // The test's suite and name, joined by "_".
    const char* name;
    // Its file, and why that file needs POSIX.
    const char* reason;
};

void PrintTo(const PosixOnlyTest& test, std::ostream* out) {
    *out << test.name;
}

std::vector<PosixOnlyTest> posixOnlyTests() {
    return {POSIX_ONLY_TESTS};
}

class PosixOnly : public testing::TestWithParam<PosixOnlyTest> {};

TEST_P(PosixOnly, SkippedOnWindows) {
    GTEST_SKIP() << GetParam().reason;
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, PosixOnly, testing::ValuesIn(posixOnlyTests()),
                         [](const testing::TestParamInfo<PosixOnlyTest>& instance) {
                             return instance.param.name;
                         });

} // namespace
