/*
 * Checks the global name tables: their sizes, their filled entries, sample English texts and what
 * a change of language replaces. The tables outlive a test, so the fixture fills them in English
 * both before and after each one. SetLanguageOffset has to come before ApplyLanguage, which takes
 * its texts at the offset then in force.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"

using namespace zeb;

namespace {

class NameTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }
    // Repeats the set-up, so that later tests in the same process don't find the tables in another
    // language.
    void TearDown() override {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }
    // Members exist before SetUp runs, so a box raised while the tables are being filled is
    // recorded too.
    RecordingPrompter rec;
    ScopedPrompter scope{rec};
};

// Counts the entries that aren't empty. Nothing is trimmed, so a text of blanks would count as
// filled.
template <typename Table>
int Filled(const Table& table) {
    int n = 0;
    for (const auto& s : table) n += !s.empty();
    return n;
}

}  // namespace

TEST_F(NameTablesTest, TablesHaveTheirSizesAndFilledCounts) {
    EXPECT_EQ(KindNames.size(), 255u);
    EXPECT_EQ(ClockRegimeNames.size(), 7u);
    EXPECT_EQ(SensorTypeNames.size(), 11u);
    EXPECT_EQ(ModelNames.size(), 11u);
    EXPECT_EQ(ModelNames[5], "");
    EXPECT_EQ(Filled(ModelNames), 5);
    EXPECT_EQ(ServiceNames.size(), 3u);
    EXPECT_EQ(RepeatUnitNames.size(), 11u);
    EXPECT_EQ(Filled(KindNames), 59);
    EXPECT_EQ(Filled(KindAbbrev), 57);
    EXPECT_EQ(Filled(TypeNames), 38);
    EXPECT_EQ(Filled(TypeAbbrev), 38);
    EXPECT_EQ(Filled(GroupNames), 8);
    // Unused numbers keep an empty entry, so this count can be below the size: of the 7 slots
    // here, slot 6 is empty.
    EXPECT_EQ(Filled(ClockRegimeNames), 6);
    EXPECT_EQ(Filled(SensorTypeNames), 6);
    EXPECT_EQ(Filled(ModelNames), 5);
    EXPECT_EQ(Filled(ServiceNames), 2);
    EXPECT_EQ(Filled(DeviceTypeNames), 8);
    EXPECT_EQ(Filled(RepeatUnitNames), 8);
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(NameTablesTest, EnglishEntries) {
    // actual is a view into the live table, so the tables must not be refilled before the loop
    // below has run.
    struct Case { std::string_view actual; const char* expected; };
    const Case cases[] = {
        {KindNames[0], "None"},
        {KindNames[3], "Process functions"},
        {KindNames[16], "Continuous dimming "},
        {KindNames[28], "Sensor levels"},
        {KindNames[55], "Motor UP/DOWN"},
        {KindNames[67], "Option"},
        {KindNames[101], "Room (for PALVEX)"},
        {KindNames[103], "MOTOR Output"},
        {KindNames[13], ""},
        {KindAbbrev[0], "NO"},
        {KindAbbrev[55], "U/D"},
        {KindAbbrev[101], "RM "},
        {KindAbbrev[102], "LD "},
        {KindAbbrev[28], ""},
        {KindAbbrev[67], ""},
        {TypeNames[3], ""},
        {TypeNames[23], "B&O Extension interface"},
        {TypeNames[114], "'RM8-D' Driver module for power Solid state relays"},
        {TypeNames[201], "MOTOR interface on CARRIAN"},
        {TypeAbbrev[23], "B&O"},
        {TypeAbbrev[151], "ROB"},
        {GroupNames[0], ""},
        {GroupNames[4], "MOTOR interfaces"},
        {GroupNames[21], "All"},
        {ClockRegimeNames[5], "Custom Clock Table On/Off"},
        {ClockRegimeNames[6], ""},
        {SensorTypeNames[1], "Temperture sens."},
        {ModelNames[2], "BRAVOLT Educational"},
        {ModelNames[4], "TERRAX"},
        {ServiceNames[1], "No-Action Control ON/OFF"},
        {DeviceTypeNames[6], "Motor"},
        {DeviceTypeNames[7], "Mood"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST_F(NameTablesTest, RepeatUnitNamesAreFiftyCharacterSlots) {
    // Blanks fill the slot: 4 letters and 46 blanks make 50, as do 13 and 37 in the next check.
    EXPECT_EQ(RepeatUnitNames[0], "Once" + std::string(46, ' '));
    EXPECT_EQ(RepeatUnitNames[7], "Weekendday(s)" + std::string(37, ' '));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(RepeatUnitNames[k].size(), 50u) << k;
    EXPECT_EQ(RepeatUnitNames[8], "");
}

TEST_F(NameTablesTest, ALanguageChangeRefillsEveryListedEntryOnly) {
    // Slot 13 has no text in the list, so this marker shows whether a refill leaves such entries
    // alone or empties them.
    KindNames[13] = "left alone";
    SetLanguageOffset(30000);
    ApplyLanguage(TableMode{});
    EXPECT_EQ(KindNames[1], GetText(101));
    // The slot is the text number less 250, so text 251 lands in slot 1.
    EXPECT_EQ(TypeNames[251 - 250], GetText(251));
    EXPECT_EQ(GroupNames[2], GetText(61));
    EXPECT_EQ(ServiceNames[0], GetText(917));
    EXPECT_EQ(KindNames[13], "left alone");
    EXPECT_EQ(ModelNames[3], "QUILLA");
    EXPECT_EQ(KindAbbrev[101], "RM ");
    for (int k = 0; k < 8; ++k) {
        std::size_t characters = 0;  // UTF-8 characters, not bytes
        // Bytes of the form 10xxxxxx continue a character and are skipped: 0xC3 0xA9 is one
        // character, as 0xA9 & 0xC0 is 0x80.
        for (const char c : RepeatUnitNames[k]) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_EQ(characters, 50u) << k;
        // rfind with position 0 tests for a beginning; the first 10 bytes are compared, which
        // leaves the padding out.
        EXPECT_EQ(RepeatUnitNames[k].rfind(GetText(1047 + k).substr(0, 10), 0), 0u) << k;
    }
    // The refill in TearDown passes over slot 13, so the marker has to be removed by hand.
    KindNames[13].clear();
}
