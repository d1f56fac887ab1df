#include "tests/ChildProcess.h"
#include "tests/GoldenTranscript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct EndOfRun {
    const char* name;
    const char* input;
};

void PrintTo(const EndOfRun& end, std::ostream* out) {
    *out << end.name;
}

class PizzaPartyTest : public testing::TestWithParam<EndOfRun> {};

TEST_P(PizzaPartyTest, PrintsTheWholeTranscriptAndExitsZero) {
    const std::string expected = goldenTranscript();
    ASSERT_FALSE(expected.empty()) << "cannot read " << GOLDEN_TRANSCRIPT_PATH;

    const ProgramRun run = runProgram(PIZZA_PARTY_PATH, GetParam().input);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardOutput, asStandardOutputCarries(expected));
    EXPECT_EQ(run.standardError, "");
}

INSTANTIATE_TEST_SUITE_P(FinalRead, PizzaPartyTest,
                         testing::Values(EndOfRun{"GivenALine", "\n"},
                                         EndOfRun{"AtEndOfInput", ""}),
                         [](const testing::TestParamInfo<EndOfRun>& instance) {
                             return instance.param.name;
                         });

} // namespace
