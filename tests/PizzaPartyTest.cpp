// The end-to-end cases every platform runs: each program, started as the user would start it,
// prints the whole transcript and exits 0, however its standard input ends.

#include "tests/ChildProcess.h"
#include "tests/GoldenTranscript.h"
#include "tests/PizzaPartyPrograms.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

struct EndOfInput {
    const char* name;
    const char* input;
    bool inputClosed;
};

void PrintTo(const EndOfInput& end, std::ostream* out) {
    *out << end.name;
}

class PizzaPartyTest : public testing::TestWithParam<std::tuple<PizzaPartyProgram, EndOfInput>> {};

TEST_P(PizzaPartyTest, PrintsTheWholeTranscriptAndExitsZero) {
    const auto& [program, end] = GetParam();
    const std::string expected = goldenTranscript();
    ASSERT_FALSE(expected.empty()) << "cannot read " << GOLDEN_TRANSCRIPT_PATH;

    RunSetup setup;
    setup.inputClosed = end.inputClosed;
    const ProgramRun run = runProgram(program.command(), end.input, setup);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(sameText(asStandardOutputCarries(expected), run.standardOutput));
    EXPECT_EQ(run.standardError, "");
}

INSTANTIATE_TEST_SUITE_P(FinalRead, PizzaPartyTest,
                         testing::Combine(testing::ValuesIn(pizzaPartyPrograms()),
                                          testing::Values(EndOfInput{"GivenALine", "\n", false},
                                                          EndOfInput{"AtEndOfInput", "", false},
                                                          EndOfInput{"WithInputClosed", "", true})),
                         [](const testing::TestParamInfo<PizzaPartyTest::ParamType>& instance) {
                             return std::string(std::get<0>(instance.param).name) + "_" +
                                    std::get<1>(instance.param).name;
                         });

} // namespace
