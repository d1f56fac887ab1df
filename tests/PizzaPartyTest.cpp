// The end-to-end cases every platform runs through the process runner: each program, with standard
// input a line, at its end at once, or closed, prints the whole transcript, writes nothing to
// standard error and exits 0.

#include "tests/ChildProcess.h"
#include "tests/GoldenTranscript.h"
#include "tests/PizzaPartyPrograms.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

struct StandardInput {
    const char* name;
    const char* input;
    bool inputClosed;
};

void PrintTo(const StandardInput& standardInput, std::ostream* out) {
    *out << standardInput.name;
}

class PizzaPartyTest : public testing::TestWithParam<std::tuple<PizzaPartyProgram, StandardInput>> {
};

TEST_P(PizzaPartyTest, PrintsTheWholeTranscriptAndExitsZero) {
    const auto& [program, standardInput] = GetParam();
    const std::string expected = goldenTranscript();
    ASSERT_FALSE(expected.empty()) << "cannot read " << GOLDEN_TRANSCRIPT_PATH;

    RunSetup setup;
    setup.inputClosed = standardInput.inputClosed;
    const ProgramRun run = runProgram(program.command(), standardInput.input, setup);

    EXPECT_EQ(howItEnded(run), exitedWith(0));
    EXPECT_TRUE(sameText(asStandardOutputCarries(expected), run.standardOutput));
    EXPECT_EQ(run.standardError, "");
}

INSTANTIATE_TEST_SUITE_P(WholeTranscript, PizzaPartyTest,
                         testing::Combine(testing::ValuesIn(pizzaPartyPrograms()),
                                          testing::Values(StandardInput{"GivenALine", "\n", false},
                                                          StandardInput{"AtEndOfInput", "", false},
                                                          StandardInput{"InputClosed", "", true})),
                         [](const testing::TestParamInfo<PizzaPartyTest::ParamType>& instance) {
                             return std::string(std::get<0>(instance.param).name) + "_" +
                                    std::get<1>(instance.param).name;
                         });

} // namespace
