// The end-to-end cases that need POSIX to set up the program's streams: closed descriptors, a full
// device, a pipe nobody reads, a file-size limit, a socket that keeps every write apart, and a
// standard input that stays open. The build compiles this file only where POSIX is.

#include "tests/ChildProcessPosix.h"
#include "tests/GoldenTranscript.h"
#include "tests/PizzaPartyPrograms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct UnwritableOutput {
    const char* name;
    StandardOutput output;
    bool inputClosed;
    const char* cause;
};

void PrintTo(const UnwritableOutput& unwritable, std::ostream* out) {
    *out << unwritable.name;
}

class PizzaPartyUnwritableOutputTest
    : public testing::TestWithParam<std::tuple<PizzaPartyProgram, UnwritableOutput>> {};

TEST_P(PizzaPartyUnwritableOutputTest, ExitsOneAndNamesTheWritesCause) {
    const auto& [program, unwritable] = GetParam();
    if (unwritable.output == StandardOutput::FullDevice && !hasFullDevice()) {
        ASSERT_FALSE(fullDeviceIsPromised())
            << "every system of this kind has /dev/full, so the case must run, not be skipped";
        GTEST_SKIP() << "this system has no /dev/full";
    }
    RunSetup setup;
    setup.inputClosed = unwritable.inputClosed;
    const ProgramRun run = runProgram(program.command(), "\n", setup, unwritable.output);
    EXPECT_EQ(howItEnded(run), exitedWith(1));
    EXPECT_EQ(run.standardError,
              std::string(program.name) + ": write error: " + unwritable.cause + "\n");
}

// With standard input closed, the final read fails too, and its cause must not replace the
// write's.
INSTANTIATE_TEST_SUITE_P(
    Streams, PizzaPartyUnwritableOutputTest,
    testing::Combine(testing::ValuesIn(pizzaPartyPrograms()),
                     testing::Values(UnwritableOutput{"Closed", StandardOutput::Closed, false,
                                                      "Bad file descriptor"},
                                     UnwritableOutput{"FullDevice", StandardOutput::FullDevice,
                                                      false, "No space left on device"},
                                     UnwritableOutput{"FullDeviceWithInputClosed",
                                                      StandardOutput::FullDevice, true,
                                                      "No space left on device"})),
    [](const testing::TestParamInfo<PizzaPartyUnwritableOutputTest::ParamType>& instance) {
        return std::string(std::get<0>(instance.param).name) + "_" +
               std::get<1>(instance.param).name;
    });

class PizzaPartyStreamsTest : public testing::TestWithParam<PizzaPartyProgram> {};

TEST_P(PizzaPartyStreamsTest, FailureOfOnlyThePromptsWriteIsReported) {
    const PizzaPartyProgram& program = GetParam();
    const std::string transcript = goldenTranscript();
    // Every write but the last, the one that flushes the prompt, fits below the limit.
    const std::size_t limit = transcript.size() - 1;
    const Command limited{
        FILE_SIZE_LIMIT_PATH, {std::to_string(limit), program.path}, program.leakCheck};
    const ProgramRun run = runProgram(limited, "\n");
    EXPECT_TRUE(sameText(transcript.substr(0, limit), run.standardOutput));
    EXPECT_EQ(howItEnded(run), exitedWith(1));
    EXPECT_EQ(run.standardError, std::string(program.name) + ": write error: File too large\n");
}

TEST_P(PizzaPartyStreamsTest, PipeWithoutReaderEndsTheProgramBySigpipe) {
    const ProgramRun run =
        runProgram(GetParam().command(), "\n", RunSetup{}, StandardOutput::PipeWithoutReader);
    EXPECT_EQ(run.terminatingSignal, SIGPIPE) << howItEnded(run);
    EXPECT_EQ(run.standardError, "");
}

// The line ends that flush standard output: the steps of bake, cut and box, and the end of each
// receipt. Every other line break in the transcript is a plain "\n" that does not flush.
constexpr std::array<const char*, 3> flushedStepLines{
    "\tBake at 400 for 25 minutes.\n", "\tCuting the pizza into diagonal slices.\n",
    "\tPlacing pizza in official pizza store box.\n"};
// A receipt runs over two or three lines, up to the empty line that follows every order.
constexpr const char* receiptStart = "   Here is your ";
constexpr const char* emptyLineAfterAnOrder = "\n\n";

// The transcript cut after each flush, and after the prompt, which is flushed before the final
// read: the writes the program makes, one by one.
std::vector<std::string> writesOf(const std::string& transcript) {
    std::vector<std::size_t> ends{transcript.size()};
    const auto endsOfEach = [&](const char* start, auto endOfOne) {
        for (std::size_t found = transcript.find(start); found != std::string::npos;
             found = transcript.find(start, found + 1)) {
            ends.push_back(endOfOne(found));
        }
    };
    for (const char* line : flushedStepLines) {
        endsOfEach(line, [&](std::size_t found) { return found + std::strlen(line); });
    }
    endsOfEach(receiptStart, [&](std::size_t found) {
        return transcript.find(emptyLineAfterAnOrder, found) + 1;
    });
    std::sort(ends.begin(), ends.end());

    std::vector<std::string> writes;
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        writes.push_back(transcript.substr(start, end - start));
        start = end;
    }
    return writes;
}

// Reads the program's writes as they arrive and compares each with the expected one at once, so
// that a write a byte short fails here while the program still waits, instead of after the guard.
testing::AssertionResult receivesWrites(WatchedProgram& program,
                                        const std::vector<std::string>& expected) {
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const std::optional<std::string> write = program.nextWrite();
        if (!write) {
            return testing::AssertionFailure()
                   << "the program ended, " << program.howItEnded() << ", after " << index
                   << " of the " << expected.size() << " expected writes; write " << index + 1
                   << " would be " << escaped(expected[index]);
        }
        if (*write != expected[index]) {
            const auto differing = std::mismatch(write->begin(), write->end(),
                                                 expected[index].begin(), expected[index].end());
            return testing::AssertionFailure()
                   << "write " << index + 1 << " of the " << expected.size()
                   << " expected differs at its byte " << differing.first - write->begin() + 1
                   << "\n  expected: " << escaped(expected[index])
                   << "\n  received: " << escaped(*write);
        }
    }
    return testing::AssertionSuccess();
}

TEST_P(PizzaPartyStreamsTest, EveryWriteEndsWhereTheProgramFlushes) {
    WatchedProgram program(GetParam().command());
    program.typeInput("\n");
    ASSERT_TRUE(receivesWrites(program, writesOf(goldenTranscript())));
    const std::optional<std::string> extra = program.nextWrite();
    EXPECT_EQ(extra, std::nullopt) << "a write after the whole transcript";
    EXPECT_EQ(program.howItEnded(), exitedWith(0));
    EXPECT_EQ(program.standardError(), "");
}

// The comparison itself, against a program that writes the transcript a byte short and then waits.
TEST(PizzaPartyWritesTest, TranscriptAByteShortFailsWhileTheProgramStillWaits) {
    const std::vector<std::string> expected = writesOf(goldenTranscript());
    Command command{MISBEHAVING_PROGRAM_PATH, {"write-and-wait"}, LeakCheck::On};
    command.arguments.insert(command.arguments.end(), expected.begin(), expected.end());
    command.arguments.back().pop_back();
    WatchedProgram program(command);
    const testing::AssertionResult received = receivesWrites(program, expected);
    EXPECT_FALSE(received);
    const std::string lastWrite = "write " + std::to_string(expected.size()) + " of the " +
                                  std::to_string(expected.size()) + " expected differs";
    EXPECT_EQ(std::string(received.message()).rfind(lastWrite, 0), 0) << received.message();
}

// A program that skipped the final read would end within moments of its last write. A slow
// machine can only hide that fault for a run; it cannot fail a program that waits.
constexpr std::chrono::milliseconds timeToEndWithoutWaiting(500);

TEST_P(PizzaPartyStreamsTest, WaitsForOneCharacterAfterTheWholeTranscript) {
    WatchedProgram program(GetParam().command());
    ASSERT_TRUE(receivesWrites(program, writesOf(goldenTranscript())))
        << "the whole transcript, prompt included, before any input";
    ASSERT_EQ(program.howItEndedWithin(timeToEndWithoutWaiting), std::nullopt)
        << "the program ended with its standard input open and empty";

    program.typeInput("x");
    EXPECT_EQ(program.howItEnded(), exitedWith(0))
        << "one character without a line break ends the wait";
    EXPECT_EQ(program.standardError(), "");
}

INSTANTIATE_TEST_SUITE_P(Streams, PizzaPartyStreamsTest, testing::ValuesIn(pizzaPartyPrograms()),
                         programName);

} // namespace
