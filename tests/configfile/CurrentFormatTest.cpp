// The current format (version 64) byte for byte: sizes, section offsets, fixed bytes, round trips.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "configfile/ConfigFile.h"
#include "model/RecordCodec.h"
#include "model/Prompter.h"
#include "tests/support/ConfigFixtures.h"

namespace zeb {
namespace {

using testing::MakeEmptyInstallation;
using testing::MakeRichInstallation;
using testing::TestAppState;

// Section starts of a version-64 file, worked out from the record sizes and the model capacities:
// sections 1 to 22 in file order, then the trailer.
struct ModelLayout {
    // The model number doubles as the fifth byte of the file header and selects the capacities
    // that size the sections.
    std::uint8_t model;
    // Length of the whole file in bytes, which equals start[22] plus the three trailer bytes; for
    // model 3 that is 81480 + 3 = 81483.
    std::size_t size;
    // Absolute file offsets. Entry 0 is 5 because the header takes bytes 0 to 4. A section ends
    // where the next entry begins, and entry 22, the trailer, closes the last section.
    std::array<std::size_t, 23> start;
};

// These numbers are written out rather than computed from RecordSize, so a record that grows or
// shrinks makes the tests fail instead of moving the expectation along with it. A change to one
// section's length shifts every later offset of that row and its size.
constexpr std::array<ModelLayout, 5> Layouts = {{
    {0, 153549, {5, 13308, 73008, 74672, 75972, 79822, 82142, 82712, 87552, 95852, 96882, 104402, 106194, 106540,
                 106692, 108912, 108916, 109756, 137696, 138266, 140266, 153066, 153546}},
    {1, 96946, {5, 13308, 37785, 38617, 39917, 42117, 43857, 44427, 47507, 55807, 56837, 64357, 65701, 66047, 66199,
                68049, 68053, 68893, 81593, 82163, 83663, 96463, 96943}},
    {2, 66916, {5, 13308, 19875, 19979, 21279, 23479, 25219, 25789, 28869, 37169, 38199, 45719, 45831, 46177, 46329,
                48179, 48183, 49023, 51563, 52133, 53633, 66433, 66913}},
    {3, 81483, {5, 13308, 28830, 29350, 30650, 32300, 33460, 34030, 35790, 44090, 45120, 52640, 53648, 53994, 54146,
                55626, 55630, 56470, 66630, 67200, 68200, 81000, 81480}},
    {4, 81035, {5, 13308, 28830, 29350, 30650, 32300, 33460, 34030, 35790, 44090, 45120, 52640, 53200, 53546, 53698,
                55178, 55182, 56022, 66182, 66752, 67752, 80552, 81032}},
}};

// Yields an empty vector when the range doesn't fit, so a short file shows up as a failed
// comparison and not as a read past the end.
std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& v, std::size_t at, std::size_t n) {
    // Testing at first keeps the unsigned subtraction from wrapping around when at lies beyond the
    // end.
    if (at > v.size() || v.size() - at < n) return {};
    return {v.begin() + static_cast<std::ptrdiff_t>(at), v.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

TEST(CurrentFormat, EmptyInstallationOfEachModelHasTheFormatSizeHeaderAndTrailer) {
    for (const auto& l : Layouts) {
        const auto bytes = EncodeInstallationFile(MakeEmptyInstallation(l.model));
        // The cast makes the model print as a number, since gtest would otherwise stream a uint8_t
        // as a character.
        ASSERT_EQ(bytes.size(), l.size) << "model " << int(l.model);
        // Four fixed bytes come before the model; 0x40 is 64 in decimal, the same number as the
        // format version.
        EXPECT_EQ(Slice(bytes, 0, 5), (std::vector<std::uint8_t>{0x5A, 0x26, 0x57, 0x40, l.model}));
        // The trailer repeats the first three header bytes and must be the last thing in the file.
        EXPECT_EQ(Slice(bytes, l.start[22], 3), (std::vector<std::uint8_t>{0x5A, 0x26, 0x57}));
    }
}

// Every section's first and last record stand exactly at the offsets of the layout. The rich installation
// makes each record's bytes differ from its neighbours', so a shifted or miscounted section shows.
TEST(CurrentFormat, SectionsStartAtTheirOffsetsWithTheModelsCounts) {
    for (const auto& l : Layouts) {
        const Installation inst = MakeRichInstallation(l.model);
        const auto bytes = EncodeInstallationFile(inst);
        ASSERT_EQ(bytes.size(), l.size);
        std::size_t section = 0;
        // Compares the first record at the section's start and the last one counted back from the
        // next section's start, so a wrong record size or count breaks one of the two. For model
        // 3, Interfaces run from 13308 to 28830 with 597-byte records, which puts the last one at
        // 28233.
        auto check = [&](const char* name, const auto& first, const auto& last) {
            using Rec = std::decay_t<decltype(first)>;
            const std::size_t begin = l.start[section], end = l.start[section + 1];
            EXPECT_EQ(Slice(bytes, begin, RecordSize<Rec>), EncodeRecord(first)) << name << " model " << int(l.model);
            EXPECT_EQ(Slice(bytes, end - RecordSize<Rec>, RecordSize<Rec>), EncodeRecord(last))
                << name << " model " << int(l.model);
            // The section index advances by one per call, so the calls below must follow file
            // order without gaps; a skipped call would test all later records against the wrong
            // offsets.
            ++section;
        };
        const auto& n = inst.ModelLimits;
        check("NotConnected", inst.NotConnected[0], inst.NotConnected[250]);
        // MaxInterfaceAddress is the highest valid index, not a count, hence no minus one as with
        // the other limits. Model 3 holds 15522 / 597 = 26 interfaces, numbered 0 to 25.
        check("Interfaces", inst.Interfaces[0], inst.Interfaces[n.MaxInterfaceAddress]);
        check("AudioZones", inst.AudioZones[0], inst.AudioZones[n.MaxAudioZones - 1]);
        check("Transparents", inst.Transparents[0], inst.Transparents[24]);
        check("TimedFunctions", inst.TimedFunctions[0], inst.TimedFunctions[n.MaxTimedFunctions - 1]);
        check("IfThenElses", inst.IfThenElses[0], inst.IfThenElses[n.MaxIfThenElses - 1]);
        check("Fans", inst.Fans[0], inst.Fans[9]);
        check("Motors", inst.Motors[0], inst.Motors[n.MaxMotors - 1]);
        check("LocalMoods", inst.LocalMoods[0], inst.LocalMoods[99]);
        check("TimedLocalMoods", inst.TimedLocalMoods[0], inst.TimedLocalMoods[9]);
        check("GeneralMoods", inst.GeneralMoods[0], inst.GeneralMoods[19]);
        check("Sensors", inst.Sensors[0], inst.Sensors[n.MaxSensors - 1]);
        // A single record passed as both first and last proves that the section is exactly one
        // record long.
        check("SystemSettings", inst.SystemSettings, inst.SystemSettings);
        check("ModemSettings", inst.ModemSettings, inst.ModemSettings);
        check("Conditions", inst.Conditions[0], inst.Conditions[n.MaxConditions - 1]);
        check("NoActionTimer", inst.NoActionTimer, inst.NoActionTimer);
        check("Messages", inst.Messages[0], inst.Messages[9]);
        check("Modules", inst.Modules[0], inst.Modules[n.MaxModules - 1]);
        check("ProcessFunctions", inst.ProcessFunctions[0], inst.ProcessFunctions[9]);
        check("Flags", inst.Flags[0], inst.Flags[n.MaxFlags - 1]);
        check("SecurityZoneNames", inst.SecurityZoneNames[0], inst.SecurityZoneNames[255]);
        check("Rooms", inst.Rooms[0], inst.Rooms[14]);
    }
}

// A new model-3 installation, byte by byte where the format and the defaults fix the value.
TEST(CurrentFormat, EmptyQuillaFileHoldsTheDefaultsAtTheirOffsets) {
    const auto bytes = EncodeInstallationFile(MakeEmptyInstallation(3));
    // Must stop the test on a mismatch, because the checks below index bytes without a range test.
    ASSERT_EQ(bytes.size(), 81483u);
    // Reads as many bytes as s is long, so s supplies the length as well as the expected content.
    auto text = [&](std::size_t at, const std::string& s) { return std::string(bytes.begin() + at, bytes.begin() + at + s.size()); };
    struct Byte1 {
        std::size_t at;
        std::uint8_t value;
        const char* what;
    };
    // Offsets are section start + index * record size + field offset. Interface 5 Type is 13308 +
    // 5 * 597 + 50 = 16343, and the keys of an interface lie 68 bytes apart. Modules start at
    // 56470 and take 508 bytes each.
    for (const Byte1& b : std::initializer_list<Byte1>{
             {13358, 0x01, "interface 0 Type"},
             {13359, 0x01, "interface 0 AudioZoneIr (infrared)"},
             {13361, 0xC0, "interface 0 key 0 ShortKind"},
             {13361 + 68 * 7, 0xC0, "interface 0 key 7 ShortKind"},
             {13955, 17, "interface 1 Type"},
             {13958, 0x40, "interface 1 key 0 ShortKind"},
             {13958 + 68 * 7, 0x40, "interface 1 key 7 ShortKind"},
             {16343, 21, "interface 5 Type"},
             {53956, 25, "RelayDelay"},
             {53957, 1, "LongPress"},
             {53958, 1, "Monday"},
             {53962, 1, "Friday"},
             {53963, 0, "Saturday"},
             {53964, 0, "Sunday"},
             {53967, 3, "HeatCoolDelta"},
             {53968, 90, "FrostTemperature"},
             {53969, 5, "AnalogDelta"},
             {53970, 5, "HumidityHysteresis"},
             {53971, 5, "LightHysteresis"},
             {53988, 0xFF, "SummerTimeAuto"},
             {55626, 0, "no-action timer ServiceKind"},
             {55629, 40, "no-action timer Delay"},
             {56520, 0x65, "module 0 Type"},
             {56521, 0, "module 0 Base"},
             {56470 + 508 + 50, 0x66, "module 1 Type"},
             {56470 + 508 + 51, 1, "module 1 Base"},
             {56470 + 2 * 508 + 51, 2, "module 2 Base"},
         })
        EXPECT_EQ(bytes[b.at], b.value) << b.what << " at " << b.at;
    // The length 4 is needed because a plain literal would end at the first zero byte. The value
    // is little-endian: 0x2580 = 9600.
    EXPECT_EQ(text(53648, std::string("\x80\x25\x00\x00", 4)), std::string("\x80\x25\x00\x00", 4)) << "BaudRate 9600";
    // The trailing space in this and the following texts checks that the name stops there and is
    // followed by blank padding.
    EXPECT_EQ(text(53996, "ATZ0 "), "ATZ0 ");
    EXPECT_EQ(text(56470, "QUILLA OUTPUTS (1 - 8) "), "QUILLA OUTPUTS (1 - 8) ");
    EXPECT_EQ(text(81000, "None "), "None ");
    EXPECT_EQ(text(81032, "Kitchen "), "Kitchen ");
    EXPECT_EQ(text(81064, "Living "), "Living ");
    EXPECT_EQ(text(81096, "Bedroom "), "Bedroom ");
    EXPECT_EQ(text(81128, "Garden "), "Garden ");
    // Room names take 32 bytes each, so room 5 starts at 81000 + 5 * 32 = 81160.
    EXPECT_EQ(text(81160, std::string(25, ' ')), std::string(25, ' ')) << "room 5 is free";
}

// Loading normalises (built-in elements rebuilt, unused zones purged). From then on an installation
// saves, loads and saves again to the same bytes, for every model.
TEST(CurrentFormat, RichInstallationLoadedOnceSavesBackByteIdentically) {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    for (std::uint8_t model = 0; model < 5; ++model) {
        AppStateRec app = TestAppState();
        Installation inst;
        // The bytes of this first load aren't compared with a later save, since normalising may
        // change them.
        ASSERT_EQ(LoadInstallationBytes(EncodeInstallationFile(MakeRichInstallation(model)), inst, app),
                  LoadStatus::Loaded);
        // This save, taken after normalising, is the baseline for the second round trip.
        const auto first = EncodeInstallationFile(inst);
        Installation again;
        ASSERT_EQ(LoadInstallationBytes(first, again, app), LoadStatus::Loaded);
        EXPECT_EQ(EncodeInstallationFile(again), first) << "model " << int(model);
        EXPECT_EQ(testing::InstallationDifference(inst, again), "") << "model " << int(model);
        // The rich content survived: every sensor and audio zone of the model is still in use.
        for (int i = 0; i < inst.ModelLimits.MaxSensors; ++i) EXPECT_FALSE(inst.Sensors[i].Name.IsBlank());
        for (int i = 0; i < inst.ModelLimits.MaxAudioZones; ++i) EXPECT_FALSE(inst.AudioZones[i].Name.IsBlank());
        // Compares with a freshly built installation, because a value lost in the first load would
        // be missing from both inst and again and go unnoticed above.
        EXPECT_EQ(inst.Motors[3].RunTime, MakeRichInstallation(model).Motors[3].RunTime);
    }
    // Checked once after the loop, so it covers both loads of all five models.
    EXPECT_TRUE(prompter.Boxes.empty());
}

}  // namespace
}  // namespace zeb
