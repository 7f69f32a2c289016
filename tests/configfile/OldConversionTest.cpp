// The conversions of the older versions, each checked once on a small hand-made case.
#include <gtest/gtest.h>

#include "configfile/BodyReaders.h"
#include "configfile/ConfigFile.h"
#include "configfile/ModelSteps.h"
#include "model/CodePage.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/OldFormatWriter.h"
#include "texts/ElementTexts.h"

namespace zeb {
namespace {

using testing::MakeEmptyInstallation;
using testing::MakeRichInstallation;
using testing::OldFileOptions;
using testing::TestAppState;
using testing::WriteOldFile;
using Bytes = std::vector<std::uint8_t>;

// Each test writes a file of an old version with WriteOldFile, loads it through the fixture and
// compares the converted records with values worked out by hand. The source installation gives the
// fields that old and new formats share, and OldFileOptions adds what only old files hold, such as
// icon letters, relay names or key conditions. Load starts from a blank installation and an empty
// box list, so a test can load several files in turn, but app carries over from one load to the
// next. ReadBodyOnly stops after the body reader, to show its result before the model is applied
// again.
constexpr const char* ConditionWarning = "Please check your function, Conditions must be handled by IfElse Functions";
// Both warnings are compared with the recorded boxes character by character, so these texts have
// to change together with the reader's.
constexpr const char* GoWarning =
    "Please check your functions! Some GO fucntions will be lost or converted to IfElse Functions";

// The test framework makes a new fixture for each test, so inst, app and the recorded boxes never
// pass from one test to another.
class OldConversion : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite; the expected names below are read from tables
    // such as TypeNames and also compared with English text.
    static void SetUpTestSuite() { ApplyLanguage(TableMode{}); }
    void SetUp() override { app = TestAppState(); }

    // The ASSERT ends only this function: after a failed load the calling test goes on and its own
    // checks run on whatever inst holds. The prompter is in place just for the load, while its
    // boxes stay readable afterwards.
    void Load(const Bytes& bytes) {
        inst = Installation{};
        prompter.Boxes.clear();
        ScopedPrompter scoped(prompter);
        ASSERT_EQ(LoadInstallationBytes(bytes, inst, app), LoadStatus::Loaded);
    }
    // Runs only the body reader of a version on a reset installation of the model, as the loader does
    // before it applies the model a second time.
    Installation ReadBodyOnly(int version, const Bytes& bytes) {
        Installation target;
        ResetForLoad(target, app);
        // Versions 10 and 11 hold the model as a digit character, so '3' has to become 3; later
        // versions hold the number itself.
        ApplyModel(target, version <= 11 ? static_cast<std::uint8_t>(bytes[4] - '0') : bytes[4]);
        ByteReader in(bytes);
        in.Skip(5);
        BodyReadContext c{in, target, app, {}};
        BodyReaderFor(version)(c);
        EXPECT_TRUE(in.Ok());
        return target;
    }
    // The texts stand in the order shown, so one comparison checks number, order and wording
    // together.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& b : prompter.Boxes) texts.push_back(b.Text);
        return texts;
    }

    AppStateRec app;
    Installation inst;
    RecordingPrompter prompter;
};

// L gives icon 2 and S gives 1. O, a zero byte and the small letters all give 0, so the match
// depends on case. Room and Reserved1 must come out as 0 although the source is a rich
// installation.
TEST_F(OldConversion, OutputIconLettersGiveTheDeviceTypes) {
    Installation src = MakeRichInstallation(0);
    OldFileOptions o;
    const std::uint8_t letters[] = {'L', 'S', 'O', 'l', 0, 's'};
    const std::uint8_t icons[] = {2, 1, 0, 0, 0, 0};
    for (int k = 0; k < 6; ++k) o.OutputLetters[{5, k}] = letters[k];
    Load(WriteOldFile(60, src, o));
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(inst.Modules[5].Outputs[static_cast<std::size_t>(k)].Icon, icons[k]) << k;
        EXPECT_EQ(inst.Modules[5].Outputs[static_cast<std::size_t>(k)].Reserved1, 0);
        EXPECT_EQ(inst.Modules[5].Outputs[static_cast<std::size_t>(k)].Room, 0);
    }
}

TEST_F(OldConversion, Version10BuildsModulesFromTheNamedOutputs) {
    // Version 10 numbers its outputs from 1, eight to a module: relay output 9 is output 0 of
    // module 1. The 144 relay outputs fill modules 0 to 17, so dimmer output 1 lands in module 18.
    Installation src = MakeEmptyInstallation(0);
    src.Modules[1].Outputs[0].Power = 60;    // relay output 9
    src.Modules[18].Outputs[0].Power = 300;  // dimmer output 1 follows the 144 relay outputs
    src.Modules[18].Outputs[0].Time = 4;
    OldFileOptions o;
    // The leading blanks must be gone after the load, where the name is plain "Hall".
    o.RelayNames[9] = "  Hall";
    o.RelayLetters[9] = 'L';
    o.DimmerNames[1] = "Lamp";
    o.DimmerLetters[1] = 'S';
    o.RelayNames[0] = "Not an output";  // record 0 stands for no output
    o.DimmerNames[0] = "Not an output";
    Load(WriteOldFile(10, src, o));

    const ModuleRec& relay = inst.Modules[1];
    EXPECT_EQ(relay.Outputs[0].Name, NameText("Hall"));
    EXPECT_EQ(relay.Outputs[0].Icon, 2);
    EXPECT_EQ(relay.Outputs[0].Power, 60);
    // Base counts modules within their own group: relay module 1 has base 1 and covers outputs 9
    // to 16, while the first dimmer module starts again at 0 and covers 1 to 8.
    EXPECT_EQ(relay.Base, 1);
    EXPECT_EQ(relay.Type, 111);
    EXPECT_EQ(relay.Name, NameText(Utf8ToRaw(TypeNames[111]) + " (9 - 16)"));
    // The line before follows the type table; this one pins the English wording and the range, so
    // a wrong table entry shows as well.
    EXPECT_EQ(relay.Name.TrimmedString(), "'RM8-A' Relay module (9 - 16)");
    EXPECT_TRUE(relay.Outputs[1].Name.IsBlank());

    const ModuleRec& dimmer = inst.Modules[18];
    EXPECT_EQ(dimmer.Outputs[0].Name, NameText("Lamp"));
    EXPECT_EQ(dimmer.Outputs[0].Icon, 1);
    EXPECT_EQ(dimmer.Outputs[0].Power, 300);
    EXPECT_EQ(dimmer.Outputs[0].Time, 4);
    EXPECT_EQ(dimmer.Base, 0);
    EXPECT_EQ(dimmer.Type, 131);
    EXPECT_EQ(dimmer.Name.TrimmedString(), "Dimmer outputs (8) (1 - 8)");

    // A module gets a type only through a named output, and the names given to record 0 must not
    // have created one.
    for (std::size_t m = 0; m < ModuleCount; ++m) {
        if (m != 1 && m != 18) {
            EXPECT_EQ(inst.Modules[m].Type, 0) << "module " << m;
        }
    }
}

// With model 3 the first 24 outputs are built in: modules 0 to 2 get types 101 to 103 and the bare
// type name without a range. Output 25 is the first in an ordinary relay module, number 3. With
// model 4 even module 0 is an ordinary relay module.
TEST_F(OldConversion, Version10BuiltInOutputGroupsOfQuillaButNotOfTerrax) {
    OldFileOptions o;
    for (int r = 1; r <= 25; ++r) o.RelayNames[r] = "Out " + std::to_string(r);
    // Only the body is read, so the modules are seen as the reader built them, before the model
    // step has worked on them.
    const Installation quilla = ReadBodyOnly(10, WriteOldFile(10, MakeEmptyInstallation(3), o));
    for (std::size_t m = 0; m < 3; ++m) {
        EXPECT_EQ(quilla.Modules[m].Type, 101 + m);
        EXPECT_EQ(quilla.Modules[m].Name, NameText(Utf8ToRaw(TypeNames[101 + m])));
        EXPECT_EQ(quilla.Modules[m].Base, m);
    }
    EXPECT_EQ(quilla.Modules[3].Type, 111);
    EXPECT_EQ(quilla.Modules[3].Name.TrimmedString(), "'RM8-A' Relay module (25 - 32)");
    EXPECT_EQ(quilla.Modules[3].Outputs[0].Name, NameText("Out 25"));

    OldFileOptions one;
    one.RelayNames[1] = "Out 1";
    const Installation terrax = ReadBodyOnly(10, WriteOldFile(10, MakeEmptyInstallation(4), one));
    EXPECT_EQ(terrax.Modules[0].Type, 111);
    EXPECT_EQ(terrax.Modules[0].Name.TrimmedString(), "'RM8-A' Relay module (1 - 8)");
}

TEST_F(OldConversion, Version10KindThreeBecomesTransparent) {
    Installation src = MakeEmptyInstallation(0);
    ButtonRec* keys = src.Interfaces[7].Buttons.data();
    // The first four values are short kind, short number, long kind and long number.
    keys[0] = ButtonRec{3, 4, 5, 9, {}, {}, {}};     // short 3: a transparent; the pass then clears the long function
    keys[1] = ButtonRec{67, 4, 5, 9, {}, {}, {}};    // 3 with a flag bit is not changed
    keys[2] = ButtonRec{1, 4, 3, 9, {}, {}, {}};     // long kind 3 becomes 11
    Load(WriteOldFile(10, src));
    const auto& b = inst.Interfaces[7].Buttons;
    EXPECT_EQ(b[0].ShortKind, 11);
    EXPECT_EQ(b[0].LongKind, 0);
    // The long function 5 with number 9 stands here too, since short kind 67 is not taken for a
    // transparent.
    EXPECT_EQ(b[0].LongNumber, 0);
    EXPECT_EQ(b[1].ShortKind, 67);
    EXPECT_EQ(b[1].LongKind, 5);
    EXPECT_EQ(b[2].LongKind, 11);
    EXPECT_EQ(b[2].LongNumber, 9);
}

// The long function follows from the short one, on every interface including the last (99).
TEST_F(OldConversion, LongFunctionPassCoversEveryInterface) {
    // One short and long kind as stored, with the long kind and number expected. Each key gets
    // short number 5 and long number 9, so a wanted 5 means the number was copied from the short
    // function, 9 that it was left alone and 0 that it was cleared.
    struct Row {
        std::uint8_t shortKind, longKind, wantLongKind, wantLongNumber;
    };
    // Flag bits of the long kind are carried into the new one: 64 on the first row gives 16 + 64 =
    // 80, and 128 on the second gives 45 + 128 = 173.
    const Row rows[] = {
        {2, 64, 80, 5},      // dimmer: continuous dimming, the inverted bit kept
        {36, 128, 173, 5},   // audio on: audio on extra, bit 7 kept
        {21 | 64, 0, 26, 5}, // sensor up: sensor day (the short function's flags do not matter)
        {22, 0, 25, 5},      {42, 0, 35, 5},   {41, 0, 43, 5}, {6, 0, 6, 5},
        {12, 0xC5, 0, 0},    // motion detector: the long function is cleared, flags too
        {11 | 128, 7, 0, 0}, // transparent
        {1, 7, 7, 9},        // anything else: unchanged
    };
    Installation src = MakeEmptyInstallation(0);
    // An interface has eight keys, so the first eight rows go on each of these three and the last
    // two on interface 11. Interfaces 98 and 99 show a loop that ends too early.
    for (std::size_t interface : {10u, 98u, 99u}) {
        for (std::size_t k = 0; k < 8; ++k) src.Interfaces[interface].Buttons[k] = ButtonRec{rows[k].shortKind, 5, rows[k].longKind, 9, {}, {}, {}};
    }
    src.Interfaces[11].Buttons[0] = ButtonRec{rows[8].shortKind, 5, rows[8].longKind, 9, {}, {}, {}};
    src.Interfaces[11].Buttons[1] = ButtonRec{rows[9].shortKind, 5, rows[9].longKind, 9, {}, {}, {}};
    // The pass has to give the same result for each of these versions, though their files are laid
    // out differently.
    for (int version : {10, 24, 25, 27}) {
        SCOPED_TRACE(version);
        Load(WriteOldFile(version, src));
        for (std::size_t interface : {10u, 98u, 99u})
            for (std::size_t k = 0; k < 8; ++k) {
                EXPECT_EQ(inst.Interfaces[interface].Buttons[k].LongKind, rows[k].wantLongKind) << interface << "/" << k;
                EXPECT_EQ(inst.Interfaces[interface].Buttons[k].LongNumber, rows[k].wantLongNumber) << interface << "/" << k;
                EXPECT_EQ(inst.Interfaces[interface].Buttons[k].ShortNumber, 5);
            }
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(inst.Interfaces[11].Buttons[k].LongKind, rows[8 + k].wantLongKind);
            EXPECT_EQ(inst.Interfaces[11].Buttons[k].LongNumber, rows[8 + k].wantLongNumber);
        }
    }
}

// Only option 1 moves the mood: short kind 138 with number 4 goes to the long function, and 128
// with number 0 stays behind as the short one. With 0 or 2 the key is left as stored.
TEST_F(OldConversion, Version10MoodKeyOptionMovesGeneralMoodsToTheLongFunction) {
    Installation src = MakeEmptyInstallation(0);
    src.Interfaces[9].Buttons[2] = ButtonRec{138, 4, 0, 0, {}, {}, {}};
    for (std::uint8_t option : {0, 1, 2}) {
        OldFileOptions o;
        o.MoodKeyOption = option;
        Load(WriteOldFile(10, src, o));
        const ButtonRec& b = inst.Interfaces[9].Buttons[2];
        if (option == 1) {
            EXPECT_EQ(b.ShortKind, 128);
            EXPECT_EQ(b.ShortNumber, 0);
            EXPECT_EQ(b.LongKind, 138);
            EXPECT_EQ(b.LongNumber, 4);
        } else {
            EXPECT_EQ(b.ShortKind, 138) << int(option);
            EXPECT_EQ(b.ShortNumber, 4);
            EXPECT_EQ(b.LongKind, 0);
        }
    }
}

TEST_F(OldConversion, Version10WarningsAndTransparentNames) {
    Installation src = MakeEmptyInstallation(0);
    src.IfThenElses[19].Name = "A GO function";  // GO functions become the then-part
    src.IfThenElses[19].ThenKind = 1;
    src.IfThenElses[19].ThenNumber = 2;
    src.IfThenElses[19].ThenLevel = 255;
    // Set in the source to prove that it does not reach the loaded function, whose condition kind
    // must be 0.
    src.IfThenElses[19].CondKind = 60;  // not in a GO function
    src.Transparents[0].TargetKind = 1;
    src.Transparents[0].TargetNumber = 9;
    OldFileOptions o;
    o.RelayNames[9] = "Hall";
    // Two keys carry a condition, yet the warning about conditions is expected once for the whole
    // file.
    o.KeyConditions[{4, 2}] = 7;
    o.KeyConditions[{5, 0}] = 1;
    Load(WriteOldFile(10, src, o));
    // The conversion notice comes before the body is read, so it stands ahead of the reader's two
    // warnings.
    ASSERT_EQ(BoxTexts(), (std::vector<std::string>{GetText(957) + "\n\r" + GetText(958), ConditionWarning, GoWarning}));
    EXPECT_EQ(prompter.Boxes[1].Title, "BRINDEL");
    EXPECT_EQ(prompter.Boxes[1].Buttons, BoxButtons::Ok);
    const IfThenElseRec& ite = inst.IfThenElses[19];
    EXPECT_EQ(ite.Name, NameText("A GO function"));
    EXPECT_EQ(ite.ThenKind, 1);
    EXPECT_EQ(ite.ThenNumber, 2);
    EXPECT_EQ(ite.ThenLevel, 255);
    EXPECT_EQ(ite.CondKind, 0);
    // The transparent takes the display name of relay output 9 as the file gave it.
    EXPECT_EQ(inst.Transparents[0].Name, NameText(Utf8ToRaw(ElementText(inst, 1, 9, 0, false))));
    // The name expected above is worked out from the loaded installation itself; this makes sure
    // that the relay's name from the file really is in it.
    EXPECT_NE(inst.Transparents[0].Name.TrimmedString().find("Hall"), std::string::npos);
    EXPECT_TRUE(inst.Transparents[1].Name.IsBlank());

    // The time-program tool shows the reader's warnings but not the conversion notice.
    app.ProgramName = "HOURVANE";
    Load(WriteOldFile(11, src, o));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{ConditionWarning, GoWarning}));

    // Nothing to warn about: only the notice.
    app = TestAppState();
    Load(WriteOldFile(10, MakeEmptyInstallation(0)));
    EXPECT_EQ(prompter.Boxes.size(), 1u);
}

TEST_F(OldConversion, MessagesOfVersion11HaveNoBeeps) {
    Installation src = MakeRichInstallation(1);
    // Every source message gets a beep count that is not 0, so the zeros expected below cannot
    // have come from the source.
    for (auto& m : src.Messages) m.Beeps = 9;
    Load(WriteOldFile(11, src));
    for (std::size_t i = 0; i < MessageCount; ++i) {
        EXPECT_EQ(inst.Messages[i].Name, src.Messages[i].Name);
        EXPECT_EQ(inst.Messages[i].Line2, src.Messages[i].Line2);
        EXPECT_EQ(inst.Messages[i].Interface, src.Messages[i].Interface);
        EXPECT_EQ(inst.Messages[i].Beeps, 0);
    }
    // A version-10 file brings no messages at all, so their names stay blank.
    Load(WriteOldFile(10, src));
    for (const auto& m : inst.Messages) EXPECT_TRUE(m.Name.IsBlank());
}

// The old text of ten characters is cut into characters 1 to 7 and 4 to 10, so DEFG appears in
// both. A text of two characters ends before the fourth, which leaves the bottom blank.
TEST_F(OldConversion, Version24EngravingIsSplitIntoTwoOverlappingTexts) {
    OldFileOptions o;
    o.Engravings[{6, 0}] = "ABCDEFGHIJ";
    o.Engravings[{6, 1}] = "AB";
    Load(WriteOldFile(24, MakeEmptyInstallation(0), o));
    EXPECT_EQ(inst.Interfaces[6].Buttons[0].EngravingTop, Text<7>("ABCDEFG"));
    EXPECT_EQ(inst.Interfaces[6].Buttons[0].EngravingBottom, Text<7>("DEFGHIJ"));
    EXPECT_EQ(inst.Interfaces[6].Buttons[1].EngravingTop, Text<7>("AB"));
    EXPECT_TRUE(inst.Interfaces[6].Buttons[1].EngravingBottom.IsBlank());
}

TEST_F(OldConversion, SettingsOfTheOlderLayouts) {
    Installation src = MakeRichInstallation(3);
    SystemSettingsRec& s = src.SystemSettings;
    // The values differ from what a missing field is expected to give, so a field that was read
    // can be told from one left at its default.
    s.StartKind = 8;
    s.StartNumber = 3;
    s.HeatingType = 2;
    s.LongPress = 6;
    s.FrostTemperature = 81;
    s.HeatCoolDelta = 4;
    // Fields arrived step by step: heating type, site name, baud rate and no-action timer are read
    // from version 25 on, the start function from 26. SummerTimeAuto comes out as 255 for all four
    // versions.
    for (int version : {24, 25, 26, 38}) {
        SCOPED_TRACE(version);
        Load(WriteOldFile(version, src));
        const SystemSettingsRec& r = inst.SystemSettings;
        EXPECT_EQ(r.SummerTimeAuto, 255);
        EXPECT_EQ(r.StartKind, version >= 26 ? 8 : 0);
        EXPECT_EQ(r.StartNumber, version >= 26 ? 3 : 0);
        EXPECT_EQ(r.HeatingType, version == 24 ? 0 : 2);
        EXPECT_EQ(r.LongPress, 6);
        EXPECT_EQ(r.FrostTemperature, 81);
        EXPECT_EQ(r.HeatCoolDelta, 4);
        EXPECT_EQ(r.IdCodeDigits, s.IdCodeDigits);
        EXPECT_EQ(r.SiteName, version == 24 ? NameText() : s.SiteName);
        // Version 24 stores no baud rate, so the one from the settings file stands.
        EXPECT_EQ(r.BaudRate, version == 24 ? app.IniBaudRate : s.BaudRate);
        // Version 24 has no no-action timer: it keeps the reset values.
        if (version == 24) {
            EXPECT_EQ(inst.NoActionTimer.Delay, 40);
        } else {
            EXPECT_EQ(inst.NoActionTimer.Delay, src.NoActionTimer.Delay);
        }
        EXPECT_EQ(inst.IfThenElses[3].CondNumber, src.IfThenElses[3].CondNumber);
        EXPECT_EQ(inst.IfThenElses[3].ElseLevel, src.IfThenElses[3].ElseLevel);
    }
}

// Key zone names: a key whose long kind is 61 names its zone after its key position; the last one wins.
TEST_F(OldConversion, KindAndZoneNamePasses) {
    // Interfaces are passed in rising order, so of the two keys for zone 12 the one on interface 7
    // wins. Its 125 is 61 + 64, which shows that the flag bit is ignored for the name.
    Installation src = MakeEmptyInstallation(0);
    src.Interfaces[5].Buttons[3] = ButtonRec{1, 1, 61, 12, {}, {}, {}};
    src.Interfaces[7].Buttons[6] = ButtonRec{1, 1, 125, 12, {}, {}, {}};  // 61 with bit 6
    src.Interfaces[2].Buttons[0] = ButtonRec{1, 1, 61, 200, {}, {}, {}};
    src.Interfaces[99].Buttons[1] = ButtonRec{1, 1, 61, 99, {}, {}, {}};
    // Long kind 17 becomes 6 with its flag bits kept: 81 is 64 + 17 and gives 70, 145 is 128 + 17
    // and gives 134.
    src.Interfaces[20].Buttons[0] = ButtonRec{1, 1, 17, 1, {}, {}, {}};
    src.Interfaces[20].Buttons[1] = ButtonRec{1, 1, 81, 1, {}, {}, {}};
    src.Interfaces[20].Buttons[2] = ButtonRec{1, 1, 145, 1, {}, {}, {}};
    src.Interfaces[99].Buttons[0] = ButtonRec{1, 1, 17, 1, {}, {}, {}};
    for (int version : {28, 37, 38, 40}) {
        SCOPED_TRACE(version);
        Load(WriteOldFile(version, src));
        EXPECT_EQ(inst.Interfaces[20].Buttons[0].LongKind, 6);
        EXPECT_EQ(inst.Interfaces[20].Buttons[1].LongKind, 70);
        EXPECT_EQ(inst.Interfaces[20].Buttons[2].LongKind, 134);
        EXPECT_EQ(inst.Interfaces[99].Buttons[0].LongKind, 6) << "interface 99 is converted too";
        int named = 0;
        for (const auto& z : inst.SecurityZoneNames) named += !z.Name.IsBlank();
        // Version 28 has the change of kind but not the naming of zones, so the checks below do
        // not apply to it.
        if (version == 28) {
            EXPECT_EQ(named, 0);
            continue;
        }
        // Four keys have kind 61, but two of them share zone 12, which leaves zones 12, 99 and
        // 200.
        EXPECT_EQ(named, 3);
        EXPECT_EQ(inst.SecurityZoneNames[12].Name, NameText("Zone key 6"));
        EXPECT_EQ(inst.SecurityZoneNames[200].Name, NameText("Zone key 0"));
        EXPECT_EQ(inst.SecurityZoneNames[99].Name, NameText("Zone key 1"));
    }
    // Without the key on interface 7, key 3 of interface 5 names zone 12.
    src.Interfaces[7].Buttons[6] = ButtonRec{};
    Load(WriteOldFile(40, src));
    EXPECT_EQ(inst.SecurityZoneNames[12].Name, NameText("Zone key 3"));
}

TEST_F(OldConversion, CountsThatDependOnTheModel) {
    // Version 28 of model 3 fills interfaces 0 to 20 and modules 0 to 9; version 40 of model 1 reads 16 sensors.
    const Installation src3 = MakeRichInstallation(3);
    // The same source is loaded from versions 28 and 60. Modules 10 to 13 come only with the later
    // one, so the limit lies in the old format and not in the source.
    Load(WriteOldFile(28, src3));
    EXPECT_EQ(inst.Interfaces[20].Name, src3.Interfaces[20].Name);
    for (std::size_t i = 21; i <= 25; ++i) EXPECT_TRUE(inst.Interfaces[i].Name.IsBlank()) << i;
    EXPECT_EQ(inst.Modules[9].Name, src3.Modules[9].Name);
    for (std::size_t m = 10; m < 20; ++m) EXPECT_EQ(inst.Modules[m].Type, 0) << m;
    Load(WriteOldFile(60, src3));
    EXPECT_EQ(inst.Modules[13].Name, src3.Modules[13].Name);
    EXPECT_EQ(inst.Modules[14].Type, 0);

    const Installation src1 = MakeRichInstallation(1);
    Load(WriteOldFile(40, src1));
    EXPECT_EQ(inst.Sensors[15].Name, src1.Sensors[15].Name);
    // The sensors behind the sixteenth must be blank, neither filled from the source nor with
    // bytes of the section that follows.
    for (std::size_t s = 16; s < 24; ++s) EXPECT_TRUE(inst.Sensors[s].Name.IsBlank()) << s;
    EXPECT_EQ(inst.ModemSettings.InitString, NameText("ATZ0"));
}

}  // namespace
}  // namespace zeb
