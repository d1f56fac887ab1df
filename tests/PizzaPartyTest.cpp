// The end-to-end case every platform runs through the process runner: each program, started with
// no standard input at all, prints the whole transcript and exits 0. With standard input a line or
// at its end, the same holds; those runs need no runner, and are the ctest tests of
// tests/WholeTranscript.cmake.

#include "tests/ChildProcess.h"
#include "tests/GoldenTranscript.h"
#include "tests/PizzaPartyPrograms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PizzaPartyTest : public testing::TestWithParam<PizzaPartyProgram> {};

TEST_P(PizzaPartyTest, PrintsTheWholeTranscriptAndExitsZeroWithInputClosed) {
    const std::string expected = goldenTranscript();
    ASSERT_FALSE(expected.empty()) << "cannot read " << GOLDEN_TRANSCRIPT_PATH;

    RunSetup setup;
    setup.inputClosed = true;
    const ProgramRun run = runProgram(GetParam().command(), "", setup);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(sameText(asStandardOutputCarries(expected), run.standardOutput));
    EXPECT_EQ(run.standardError, "");
}

INSTANTIATE_TEST_SUITE_P(FinalRead, PizzaPartyTest, testing::ValuesIn(pizzaPartyPrograms()),
                         programName);

} // namespace
