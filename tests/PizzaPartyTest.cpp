#include "tests/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

std::string goldenTranscript() {
    std::ifstream file(GOLDEN_TRANSCRIPT_PATH, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct EndOfRun {
    const char* name;
    StandardInput input;
};

void PrintTo(const EndOfRun& end, std::ostream* out) {
    *out << end.name;
}

class PizzaPartyTest : public testing::TestWithParam<EndOfRun> {};

TEST_P(PizzaPartyTest, PrintsTheWholeTranscriptAndExitsZero) {
    const std::string expected = goldenTranscript();
    ASSERT_FALSE(expected.empty()) << "cannot read " << GOLDEN_TRANSCRIPT_PATH;

    const ProgramRun run = runProgram(PIZZA_PARTY_PATH, GetParam().input, StandardOutput::Captured);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardOutput, expected);
    EXPECT_EQ(run.standardError, "");
}

INSTANTIATE_TEST_SUITE_P(FinalRead, PizzaPartyTest,
                         testing::Values(EndOfRun{"GivenALine", StandardInput::Line},
                                         EndOfRun{"AtEndOfInput", StandardInput::EndOfInput},
                                         EndOfRun{"WithInputClosed", StandardInput::Closed}),
                         [](const testing::TestParamInfo<EndOfRun>& instance) {
                             return instance.param.name;
                         });

struct UnwritableOutput {
    const char* name;
    StandardOutput output;
    const char* message;
};

TEST(PizzaPartyOutputTest, UnwritableOutputExitsOneAndSaysWhy) {
    for (const UnwritableOutput& unwritable :
         {UnwritableOutput{"full device", StandardOutput::DeviceFull,
                           "pizza_party: write error: No space left on device\n"},
          UnwritableOutput{"closed", StandardOutput::Closed,
                           "pizza_party: write error: Bad file descriptor\n"}}) {
        SCOPED_TRACE(unwritable.name);
        const ProgramRun run = runProgram(PIZZA_PARTY_PATH, StandardInput::Line, unwritable.output);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.standardError, unwritable.message);
    }
}

TEST(PizzaPartyOutputTest, PipeWithoutReaderEndsTheProgramBySigpipe) {
    const ProgramRun run =
        runProgram(PIZZA_PARTY_PATH, StandardInput::Line, StandardOutput::BrokenPipe);
    EXPECT_EQ(run.terminatingSignal, SIGPIPE);
    EXPECT_EQ(run.standardError, "");
}

} // namespace
