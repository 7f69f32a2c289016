/*
 * Runs small tables of input and expected result through the text search, file name, number
 * extraction and button position helpers; the tests share no state.
 */
#include <gtest/gtest.h>

#include "model/Utilities.h"

using namespace zeb;

// Positions count from 1, which leaves 0 for "not found". The search is case-sensitive and gives
// the first match: "b" in "abab" is at 2. An empty needle is found at 1, except in an empty text.
TEST(Utilities, CharPos) {
    struct Case { const char* needle; const char* text; int expected; };
    const Case cases[] = {
        {"", "abc", 1}, {"x", "", 0}, {"", "", 0}, {"u", "12u 30m", 3}, {"ab", "xxab", 3},
        {"U", "12u 30m", 0}, {"abc", "ab", 0}, {"b", "abab", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(CharPos(c.needle, c.text), c.expected) << c.needle << " in " << c.text;
}

TEST(Utilities, MakeVozFileName) {
    struct Case { int model; const char* expected; };
    const Case cases[] = {
        {0, "MAGNORA.VOZ"}, {1, "BRAVOLT.VOZ"}, {2, "BRAVOLTE.VOZ"}, {3, "QUILLA.VOZ"}, {4, "TERRAX.VOZ"},
        {5, ".VOZ"}, {10, ".VOZ"}, {11, ".VOZ"}, {-1, ".VOZ"},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeVozFileName(c.model), c.expected) << c.model;
}

// The result uses a point whichever separator was typed. Leading text is skipped and reading stops
// at a second separator or a blank: "1.2.3" gives "1.2" and "12 5" gives "12".
TEST(Utilities, NumericPart) {
    struct Case { const char* text; const char* expected; };
    const Case cases[] = {
        {"  12,5 kg", "12.5"}, {"abc-3", "-3"}, {"1.2.3", "1.2"}, {"--5", "-"}, {"5-3", "5-3"},
        {"12 5", "12"}, {"kg", ""}, {"", ""}, {"   ", ""}, {"21.5 \xB0" "C", "21.5"}, {",5", ".5"},
        {"7u", "7"}, {"x-1-2", "-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumericPart(c.text), c.expected) << "'" << c.text << "'";
}

TEST(Utilities, ButtonPositionExists) {
    struct Case { int type; int lastPosition; };  // positions 0..lastPosition exist
    // The loop below runs from -1 to 8, so that even a type with positions 0..7 is tried one step
    // beyond both ends.
    const Case cases[] = {{12, 3}, {14, 5}, {15, 0}, {21, 1}, {29, 0}, {16, 7}, {22, 7}, {27, 7}, {8, 7}, {0, 7}};
    for (const auto& c : cases)
        for (int p = -1; p <= 8; ++p)
            EXPECT_EQ(ButtonPositionExists(p, c.type), p >= 0 && p <= c.lastPosition) << c.type << "/" << p;
}
