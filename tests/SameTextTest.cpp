// The comparison that every transcript case fails with, held against texts of its own, so that a
// change of the golden transcript fails only the tests that hold the transcript.

#include "tests/GoldenTranscript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr const char* expectedText = "first line\nsecond line\nthird line\n";

struct Received {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const Received& received, std::ostream* out) {
    *out << received.name;
}

class SameTextTest : public testing::TestWithParam<Received> {};

TEST_P(SameTextTest, NamesWhereTheTextsPartAndHow) {
    const Received& received = GetParam();
    const testing::AssertionResult result = sameText(expectedText, received.text);
    ASSERT_FALSE(result);
    EXPECT_EQ(std::string(result.message()), received.message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SameTextTest,
    testing::Values(
        Received{"ADifferentLine", "first line\nsecond lime\nthird line\n",
                 "the text differs from the expected one at line 2, byte 10 of the line (byte 21 "
                 "of 34 expected, 34 received)\n"
                 "  line 1, the same in both: \"first line\\n\"\n"
                 "  expected line 2: \"second line\\n\"\n"
                 "  received line 2: \"second lime\\n\"\n"
                 "  expected next: \"third line\\n\""},
        Received{"OtherLineEnds", "first line\r\nsecond line\r\nthird line\r\n",
                 "the text differs from the expected one at line 1, byte 11 of the line (byte 11 "
                 "of 34 expected, 37 received)\n"
                 "  expected line 1: \"first line\\n\"\n"
                 "  received line 1: \"first line\\r\\n\"\n"
                 "  expected next: \"second line\\n\""},
        Received{"EndingAfterALine", "first line\nsecond line\n",
                 "the output ends at line 2; expected next: \"third line\\n\" (23 of 34 bytes "
                 "received)"},
        Received{"EndingInsideALine", "first line\nsec",
                 "the output ends at line 2; expected next: \"ond line\\n\" (14 of 34 bytes "
                 "received)"},
        Received{"Empty", "", "the output is empty; expected first: \"first line\\n\""},
        Received{"GoingOnAfterTheEnd", "first line\nsecond line\nthird line\nfourth\n",
                 "the text differs from the expected one at line 4, byte 1 of the line (byte 35 "
                 "of 34 expected, 41 received)\n"
                 "  line 3, the same in both: \"third line\\n\"\n"
                 "  expected line 4: (end of text)\n"
                 "  received line 4: \"fourth\\n\""}),
    [](const testing::TestParamInfo<Received>& instance) { return instance.param.name; });

} // namespace
