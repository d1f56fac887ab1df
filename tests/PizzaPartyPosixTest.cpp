// The end-to-end cases that need POSIX to set up the program's streams: closed descriptors, a full
// device, a pipe nobody reads, a file-size limit, a socket that keeps every write apart, and a
// standard input that stays open. The build compiles this file only where POSIX is.

#include "tests/ChildProcess.h"
#include "tests/GoldenTranscript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Long enough that only a program that hangs runs into it, so a hang fails the test instead of
// stopping the suite.
constexpr std::chrono::seconds hangBound(30);

TEST(PizzaPartyStreamsTest, PrintsTheWholeTranscriptWithInputClosed) {
    StreamSetup setup;
    setup.inputClosed = true;
    const ProgramRun run = runProgram(PIZZA_PARTY_PATH, "", setup);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardOutput, goldenTranscript());
    EXPECT_EQ(run.standardError, "");
}

struct UnwritableOutput {
    const char* name;
    StandardOutput output;
    bool inputClosed;
    const char* message;
};

// With standard input closed, the final read fails too, and its cause must not replace the
// write's.
std::vector<UnwritableOutput> unwritableOutputs() {
    std::vector<UnwritableOutput> outputs{{"closed", StandardOutput::Closed, false,
                                           "pizza_party: write error: Bad file descriptor\n"}};
#if defined(__linux__)
    // /dev/full is Linux's.
    outputs.push_back({"full device", StandardOutput::FullDevice, false,
                       "pizza_party: write error: No space left on device\n"});
    outputs.push_back({"full device, input closed", StandardOutput::FullDevice, true,
                       "pizza_party: write error: No space left on device\n"});
#endif
    return outputs;
}

TEST(PizzaPartyStreamsTest, UnwritableOutputExitsOneAndNamesTheWritesCause) {
    for (const UnwritableOutput& unwritable : unwritableOutputs()) {
        SCOPED_TRACE(unwritable.name);
        StreamSetup setup;
        setup.inputClosed = unwritable.inputClosed;
        setup.output = unwritable.output;
        const ProgramRun run = runProgram(PIZZA_PARTY_PATH, "\n", setup);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.standardError, unwritable.message);
    }
}

TEST(PizzaPartyStreamsTest, FailureOfOnlyThePromptsWriteIsReported) {
    const std::string transcript = goldenTranscript();
    StreamSetup setup;
    // Every write but the last, the one that flushes the prompt, fits below the limit.
    setup.fileSizeLimit = transcript.size() - 1;
    const ProgramRun run = runProgram(PIZZA_PARTY_PATH, "\n", setup);
    EXPECT_EQ(run.standardOutput, transcript.substr(0, setup.fileSizeLimit));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.standardError, "pizza_party: write error: File too large\n");
}

TEST(PizzaPartyStreamsTest, PipeWithoutReaderEndsTheProgramBySigpipe) {
    StreamSetup setup;
    setup.output = StandardOutput::PipeWithoutReader;
    const ProgramRun run = runProgram(PIZZA_PARTY_PATH, "\n", setup);
    EXPECT_EQ(run.terminatingSignal, SIGPIPE);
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

std::string writeNumber(const std::vector<std::string>& writes, std::size_t index) {
    return index < writes.size() ? writes.at(index) : "(no such write)";
}

TEST(PizzaPartyWritesTest, EveryWriteEndsWhereTheProgramFlushes) {
    const std::vector<std::string> expected = writesOf(goldenTranscript());
    WatchedProgram program(PIZZA_PARTY_PATH);
    program.typeInput("\n");
    std::vector<std::string> writes;
    while (const std::optional<std::string> write = program.nextWrite(hangBound)) {
        writes.push_back(*write);
    }
    for (std::size_t i = 0; i < std::max(writes.size(), expected.size()); ++i) {
        ASSERT_EQ(writeNumber(writes, i), writeNumber(expected, i))
            << "write " << i + 1 << " of the " << expected.size() << " expected";
    }
    EXPECT_EQ(program.exitCodeWithin(hangBound), 0);
}

// A program that skipped the final read would end within moments of its last write. A slow
// machine can only hide that fault for a run; it cannot fail a program that waits.
constexpr std::chrono::milliseconds timeToEndWithoutWaiting(500);

TEST(PizzaPartyFinalReadTest, WaitsForOneCharacterAfterTheWholeTranscript) {
    const std::string transcript = goldenTranscript();
    WatchedProgram program(PIZZA_PARTY_PATH);
    std::string received;
    while (received.size() < transcript.size()) {
        const std::optional<std::string> write = program.nextWrite(hangBound);
        if (!write) {
            break;
        }
        received += *write;
    }
    ASSERT_EQ(received, transcript) << "the whole transcript, prompt included, before any input";
    ASSERT_EQ(program.exitCodeWithin(timeToEndWithoutWaiting), std::nullopt)
        << "the program ended with its standard input open and empty";

    program.typeInput("x");
    EXPECT_EQ(program.exitCodeWithin(hangBound), 0)
        << "one character without a line break ends the wait";
}

} // namespace
