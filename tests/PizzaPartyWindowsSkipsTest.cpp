// The end-to-end cases that need POSIX, shown as skipped where the build is for Windows, so that
// a Windows test report says what it did not run and why: the program's cases of
// PizzaPartyPosixTest.cpp, and the clean start that ChildProcessPosixTest.cpp checks. The tests of
// the POSIX runner's own workings have no row: Windows has a runner of its own, which
// ChildProcessTest.cpp checks. The build compiles this file only for Windows.

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PosixOnlyCase {
    const char* name;
    const char* reason;
};

void PrintTo(const PosixOnlyCase& posixOnly, std::ostream* out) {
    *out << posixOnly.name;
}

class PosixOnlyTest : public testing::TestWithParam<PosixOnlyCase> {};

TEST_P(PosixOnlyTest, SkippedOnWindows) {
    GTEST_SKIP() << GetParam().reason;
}

INSTANTIATE_TEST_SUITE_P(
    EndToEnd, PosixOnlyTest,
    testing::Values(
        PosixOnlyCase{"UnwritableOutput",
                      "a closed standard output and /dev/full are POSIX descriptors"},
        PosixOnlyCase{"FailureOfOnlyThePromptsWrite", "the file-size limit is POSIX's setrlimit"},
        PosixOnlyCase{"PipeWithoutReader", "SIGPIPE is POSIX's"},
        PosixOnlyCase{"EveryWriteEndsWhereTheProgramFlushes",
                      "one message per write needs a POSIX datagram socket as standard output"},
        PosixOnlyCase{"WaitsForOneCharacterAfterTheWholeTranscript",
                      "watching each write needs a POSIX datagram socket as standard output"},
        PosixOnlyCase{"ChildStartsClean",
                      "descriptors and signal masks are POSIX's; a Windows child receives only "
                      "the handles the runner lists for it"}),
    [](const testing::TestParamInfo<PosixOnlyCase>& instance) { return instance.param.name; });

} // namespace
