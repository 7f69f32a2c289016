/*
 * Checks how a raw value becomes display text, given its value kind and target. One table compares
 * whole strings, while a second test ties the state words to their numbered text entries. The
 * fixture loads the English texts before each fixture-based test, because the expected strings
 * depend on them.
 */
#include <gtest/gtest.h>

#include "tests/texts/TextsFixture.h"
#include "model/ValueKinds.h"
#include "texts/NumberFormat.h"
#include "texts/ValueText.h"

using namespace zeb;
using namespace zeb::testing;

namespace {

using ValueTexts = TextsTest;

TEST_F(ValueTexts, ByValueKindAndTarget) {
    struct Case { int kind; float value; int target; const char* expected; };
    const Case cases[] = {
        {7, 33, 0, "08u 15m"},
        {7, 250, 0, "62u 30m"},
        {7, 0, 0, "00u 00m"},
        {7, 2.5f, 0, "00u 30m"},   // rounded to 2 (halves to even) before splitting
        {7, 3.5f, 0, "01u 00m"},
        {1, 123, 0, "21.5 \u00B0C"},
        {1, 0, 0, "-40.0 \u00B0C"},
        {1, 200, 7, "60.0 \u00B0C"},
        {6, 5, 0, "2.5 s"},
        {2, 12, 0, "24 mSec"},
        {11, 15, 0, "600 mSec"},
        {4, 7200, 0, "7200 Sec"},
        {5, 30, 0, "30 Sec"},
        {8, 40, 0, "40"},
        {9, 25, 0, "25"},
        {0, 2.5f, 0, "3"},          // shown: halves away from zero
        {3, 0, 1, "Off"},
        {3, 255, 1, "On"},
        {3, 1, 1, "On"},
        {3, 3, 1, "Uncoupled"},
        {3, 2, 1, "????"},
        {3, 0, 2, "0 %"},
        {3, 255, 2, "100 %"},
        {3, 3, 2, "Uncoupled"},
        {3, 94, 2, "37 %"},
        {3, 4, 2, "2 %"},           // between two dim-level entries: the nearer one's (5, 2 %)
        {3, 127, 2, "50 %"},
        {3, 128, 2, "50 %"},
        {3, 7, 52, "7"},
        {3, 3, 51, "3"},
        {3, 0, 55, "Down"},
        {3, 255, 55, "Up"},
        {3, 3, 55, "????"},
        {3, 255, 6, "On"},
        {3, 0, 44, "Off"},
        {3, 128, 6, "????"},
        {3, 3, 15, "????"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueText(c.kind, c.value, c.target), c.expected)
            << "kind " << c.kind << " value " << c.value << " target " << c.target;
    }
}

TEST_F(ValueTexts, StateWordsComeFromTheirOwnEntries) {
    // Two pairs of On/Off words: relay states use 402/403, other functions 404/405.
    EXPECT_EQ(ValueText(3, 0, 1), GetText(403));
    EXPECT_EQ(ValueText(3, 255, 1), GetText(402));
    EXPECT_EQ(ValueText(3, 0, 60), GetText(405));
    EXPECT_EQ(ValueText(3, 255, 60), GetText(404));
    EXPECT_EQ(ValueText(3, 3, 2), GetText(401));
}

// The width is a minimum: 123 is not cut to two digits, and the minus sign is not counted, so -1
// becomes -01.
TEST(NumberFormat, DigitColumns) {
    EXPECT_EQ(FormatDigits(5, 2), "05");
    EXPECT_EQ(FormatDigits(123, 2), "123");
    EXPECT_EQ(FormatDigits(-1, 2), "-01");
}

TEST_F(ValueTexts, DecimalsFollowTheRegionalSeparator) {
    // The separator outlives this test, so it is saved and put back for tests that expect a point.
    // EXPECT_EQ does not end the test, so the restore runs even after a mismatch.
    const std::string before = DecimalSeparator();
    SetDecimalSeparator(",");
    EXPECT_EQ(ValueText(1, 123, 0), "21,5 \u00B0C");
    EXPECT_EQ(ValueText(6, 5, 0), "2,5 s");
    SetDecimalSeparator(before);
}

}  // namespace
