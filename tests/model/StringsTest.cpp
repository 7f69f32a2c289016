/*
 * Checks how texts are fetched by number and how the language offset picks the block they come
 * from. Each test runs with a recording prompter in place, so a lookup that fails leaves an entry
 * in rec.Boxes that the test can count and read. The language offset is global state: tests set
 * it, call GetText or OwnTextOf, and TearDown puts it back to 0 for the next one. Expected wording
 * is either written out or read straight from the string table.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Prompter.h"
#include "model/Strings.h"
#include "resources/StringTable.h"

using namespace zeb;

namespace {

// Restores English after each test that changes the language.
class StringsTest : public ::testing::Test {
protected:
    void TearDown() override { SetLanguageOffset(0); }
    RecordingPrompter rec;
    // Declared after rec because members are built in this order and scope takes a reference to
    // it; on the way out scope is destroyed first.
    ScopedPrompter scope{rec};
};

// Searches the table itself rather than calling GetText, and marks a missing number with a text
// that GetText's empty result cannot match.
std::string EntryText(int number) {
    for (const auto& e : resources::StringEntries())
        if (e.Number == number) return e.Text;
    return "<none>";
}

}  // namespace

TEST_F(StringsTest, EnglishWordingIsKeptToTheLetter) {
    struct Case { int id; const char* text; };
    const Case cases[] = {
        {3, "Type of list"},
        {30, "OK"},
        {99, "Delta-T \xC2\xB0" "C/10 Volt"},
        {167, "Continuous dimming "},
        {926, "Direct inputs: LONG press "},
        {944, "Interfaces (bus): LONG press "},
        {312, "Temperture sens."},
        {981, "Automaticallly adjust clock for daylight saving changes"},
        {1000, "Swicth OFF"},
        {1031, "Select Baudrate && Port"},
        {151, "TP zoemer"},
        {87, "'THEN"},
        {1070, "Mood"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetText(c.id), c.text) << c.id;
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(StringsTest, EveryBlockHoldsEveryEnglishIdAtItsOffset) {
    int english = 0;
    for (const auto& e : resources::StringEntries())
        if (e.Number < 5000) ++english;
    // A new English text changes this count and also needs an entry in each of the seven other
    // blocks: id 30 needs 5030, 10030 and so on up to 60030.
    EXPECT_EQ(english, 459);
    const int offsets[] = {5000, 10000, 20000, 30000, 40000, 50000, 60000};
    for (const auto& e : resources::StringEntries()) {
        if (e.Number >= 5000) continue;
        for (int off : offsets) EXPECT_TRUE(HasTextEntry(e.Number + off)) << e.Number + off;
    }
}

TEST_F(StringsTest, GetTextAddsTheLanguageOffset) {
    const int offsets[] = {0, 5000, 10000, 20000, 30000, 40000, 50000, 60000};
    for (int off : offsets) {
        SetLanguageOffset(off);
        EXPECT_EQ(LanguageOffset(), off);
        for (int id : {30, 60, 100, 1070}) EXPECT_EQ(GetText(id), EntryText(id + off)) << off << " " << id;
    }
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(StringsTest, InvalidOffsetsAreRefused) {
    // A block other than English is chosen first, so that a refused offset is seen to leave the
    // setting alone instead of resetting it to 0.
    SetLanguageOffset(10000);
    for (int bad : {-5000, 1, 4999, 15000, 70000}) {
        EXPECT_FALSE(IsValidLanguageOffset(bad));
        EXPECT_EQ(ValidLanguageOffsetOr0(bad), 0);
        SetLanguageOffset(bad);
        EXPECT_EQ(LanguageOffset(), 10000) << bad;
    }
    EXPECT_EQ(ValidLanguageOffsetOr0(60000), 60000);
}

TEST_F(StringsTest, MissingEntryGivesEmptyTextAndOneBoxNamingTheNumber) {
    EXPECT_EQ(GetText(7), "");
    EXPECT_EQ(GetText(7), "");
    ASSERT_EQ(rec.Boxes.size(), 1u);
    const BoxRequest& box = rec.Boxes[0];
    // The blank after the 7 keeps a longer number such as 71 from matching.
    EXPECT_NE(box.Text.find("Text number 7 "), std::string::npos) << box.Text;
    EXPECT_EQ(box.Text.find("Out Of Memory"), std::string::npos);
    EXPECT_EQ(box.Buttons, BoxButtons::Ok);
    EXPECT_EQ(box.Icon, BoxIcon::Critical);

    // In another block the entry number and the English id are both named; each number once.
    SetLanguageOffset(20000);
    EXPECT_EQ(GetText(1071), "");
    EXPECT_EQ(GetText(1071), "");
    ASSERT_EQ(rec.Boxes.size(), 2u);
    EXPECT_NE(rec.Boxes[1].Text.find("21071"), std::string::npos) << rec.Boxes[1].Text;
    EXPECT_NE(rec.Boxes[1].Text.find("English text 1071"), std::string::npos) << rec.Boxes[1].Text;

    // Numbers far outside the table are reported, never looked up out of range.
    EXPECT_EQ(GetText(-30000), "");
    // With the offset still 20000 the entry numbers are -10000 and 2000020000, which fits a 32-bit
    // int. Both are new numbers, so each adds a box.
    EXPECT_EQ(GetText(2000000000), "");
    EXPECT_EQ(rec.Boxes.size(), 4u);
}

TEST_F(StringsTest, OwnTextsFollowTheLanguageAndTakeTheirArguments) {
    // The texts stand in the order of the offsets 0, 5000, 10000 and so on. A %3 without an
    // argument stays as it is, and in %%1 only the %1 is replaced, giving %a.
    constexpr OwnText text{"en %1/%2", "he %1", "nl %2 %1", "fr", "de 100%", "es %3", "it %%1", "pt %1%2"};
    struct Case {
        int offset;
        const char* expected;
    };
    const Case cases[] = {
        {0, "en a/b"},     {5000, "he a"},    {10000, "nl b a"},  {20000, "fr"},  {30000, "de 100%"},
        {40000, "es %3"},  {50000, "it %a"},  {60000, "pt ab"},   {15000, "en a/b"},  // an invalid offset: English
    };
    for (const Case& c : cases) EXPECT_EQ(OwnTextIn(text, c.offset, {"a", "b"}), c.expected) << c.offset;
    SetLanguageOffset(30000);
    EXPECT_EQ(OwnTextOf(text, {"a"}), "de 100%");
    SetLanguageOffset(10000);
    EXPECT_EQ(OwnTextOf(text, {"x", "y"}), "nl y x");
}
