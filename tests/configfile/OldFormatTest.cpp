// The older file versions: sizes, loading with the conversion notice, and what each conversion sets.
#include <gtest/gtest.h>

#include <array>

#include "configfile/ConfigFile.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/OldFormatWriter.h"

namespace zeb {
namespace {

using testing::InstallationDifference;
using testing::MakeEmptyInstallation;
using testing::MakeRichInstallation;
using testing::OldFileOptions;
using testing::TestAppState;
using testing::WriteOldFile;
using Bytes = std::vector<std::uint8_t>;

class OldFormat : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ApplyLanguage(TableMode{}); }
    void SetUp() override { app = TestAppState(); }

    // Loads bytes into a fresh installation; returns the status and keeps the boxes shown.
    LoadStatus Load(const Bytes& bytes) {
        inst = Installation{};
        prompter.Boxes.clear();
        ScopedPrompter scoped(prompter);
        return LoadInstallationBytes(bytes, inst, app);
    }

    AppStateRec app;
    Installation inst;
    RecordingPrompter prompter;
};

// A rich source for an old file. The GO functions of versions 10 and 11 are left unnamed so that their
// warning does not show.
Installation Source(int version, std::uint8_t model) {
    Installation s = MakeRichInstallation(model);
    if (version <= 11)
        for (std::size_t i = 0; i < 20; ++i) s.IfThenElses[i].Name.Clear();
    return s;
}

// What each version holds and what its conversion sets, from the format descriptions.
struct VersionCase {
    int version;
    std::array<std::size_t, 5> size;      // whole file by model
    std::array<int, 5> motors;            // motor records read
    std::array<int, 5> modules;           // module records read (0: the modules are built from outputs)
    std::array<int, 5> sensors;           // sensor records read
    int flags;                            // flag records read (-1: MaxFlags)
    bool condKind60;                      // every If-Then-Else 0..19 tests a condition
    bool summerFromFile;                  // SummerTimeAuto is the file's (else 255)
    std::size_t firstKeptRelay;           // general moods: RelayState from here on is not in the file
    bool moodIcons;                       // the moods get Room 0 and Icon 7
};

constexpr std::array<int, 5> S = {32, 16, 2, 10, 10};  // model-count sensors of the older versions

const std::array<VersionCase, 12> Versions = {{
    {10, {115020, 68872, 44528, 53138, 53138}, {30, 30, 30, 30, 30}, {0, 0, 0, 0, 0}, S, 0, false, false, 145, true},
    {11, {115850, 69702, 45358, 53968, 53968}, {30, 30, 30, 30, 30}, {0, 0, 0, 0, 0}, S, 0, false, false, 145, true},
    {24, {148759, 85620, 51266, 63400, 63400}, {30, 30, 30, 30, 30}, {37, 18, 5, 10, 10}, S, 10, true, false, 177, true},
    {25, {120267, 74120, 48406, 57660, 57660}, {30, 30, 30, 30, 30}, {37, 18, 5, 10, 10}, S, 10, true, false, 177, true},
    {26, {120269, 74122, 48408, 57662, 57662}, {30, 30, 30, 30, 30}, {37, 18, 5, 10, 10}, S, 10, true, false, 177, true},
    {27, {126439, 77192, 51478, 58732, 58732}, {30, 30, 30, 30, 30}, {37, 18, 5, 10, 10}, S, -1, false, false, 177, true},
    {28, {126979, 77732, 52018, 58732, 58732}, {40, 40, 40, 30, 30}, {37, 18, 5, 10, 10}, S, -1, false, false, 177, true},
    {37, {127379, 78132, 52418, 59132, 59132}, {40, 40, 40, 30, 30}, {37, 18, 5, 10, 10}, S, -1, false, false, 177, true},
    {38, {127379, 78132, 52418, 64053, 64053}, {40, 40, 40, 30, 30}, {37, 18, 5, 14, 14}, S, -1, false, false, 177, true},
    {40, {127385, 78138, 52424, 64059, 64059}, {40, 40, 40, 30, 30}, {37, 18, 5, 14, 14}, S, -1, false, true, 177, true},
    {60, {139937, 91138, 64976, 77059, 76611}, {40, 40, 40, 30, 30}, {37, 18, 5, 14, 14}, {32, 24, 2, 18, 10}, -1,
     false, true, 177, true},
    {63, {153069, 96466, 66436, 81003, 80555}, {88, 56, 56, 32, 32}, {55, 25, 5, 20, 20}, {32, 24, 2, 18, 10}, -1,
     false, true, 185, false},
}};

// Section starts in a version-64 file, by model.
constexpr std::array<std::size_t, 5> LocalMoodsAt = {87552, 47507, 28869, 35790, 35790};
constexpr std::array<std::size_t, 5> GeneralMoodsAt = {96882, 56837, 38199, 45120, 45120};
constexpr std::array<std::size_t, 5> SystemSettingsAt = {106194, 65701, 45831, 53648, 53200};

TEST_F(OldFormat, EveryVersionAndModelLoadsWithOnlyTheConversionNotice) {
    for (const VersionCase& v : Versions) {
        for (std::uint8_t model = 0; model < 5; ++model) {
            SCOPED_TRACE("version " + std::to_string(v.version) + " model " + std::to_string(model));
            Installation src = Source(v.version, model);
            src.SystemSettings.SummerTimeAuto = 7;
            for (auto& g : src.GeneralMoods) g.RelayState[184] = 1;
            const Bytes bytes = WriteOldFile(v.version, src);
            ASSERT_EQ(bytes.size(), v.size[model]);
            ASSERT_EQ(Load(bytes), LoadStatus::Loaded);
            ASSERT_EQ(prompter.Boxes.size(), 1u);
            EXPECT_EQ(prompter.Boxes[0].Text, GetText(957) + "\n\r" + GetText(958));
            EXPECT_EQ(app.FileVersion, v.version);
            EXPECT_EQ(inst.CentralModel, model);

            // Records read from the file, and the first one beyond what the version holds.
            const int motors = v.motors[model];
            EXPECT_EQ(inst.Motors[0].Name, src.Motors[0].Name);
            EXPECT_EQ(inst.Motors[motors - 1].Name, src.Motors[motors - 1].Name);
            if (v.version != 63) {
                EXPECT_EQ(inst.Motors[motors - 1].Reserved, 0);
            }
            if (motors < inst.ModelLimits.MaxMotors) {
                EXPECT_TRUE(inst.Motors[motors].Name.IsBlank());
            }
            if (const int modules = v.modules[model]; modules > 0) {
                EXPECT_EQ(inst.Modules[modules - 1].Name, src.Modules[modules - 1].Name);
                if (modules < inst.ModelLimits.MaxModules) {
                    EXPECT_EQ(inst.Modules[modules].Type, 0);
                }
            }
            const int sensors = v.sensors[model];
            EXPECT_EQ(inst.Sensors[sensors - 1].Name, src.Sensors[sensors - 1].Name);
            if (sensors < 32) {
                EXPECT_TRUE(inst.Sensors[sensors].Name.IsBlank());
            }
            const int flags = v.flags < 0 ? inst.ModelLimits.MaxFlags : v.flags;
            if (flags > 0) {
                EXPECT_EQ(inst.Flags[flags - 1].Name, src.Flags[flags - 1].Name);
            }
            if (flags < inst.ModelLimits.MaxFlags) {
                EXPECT_TRUE(inst.Flags[flags].Name.IsBlank());
            }

            // Fields the conversion sets.
            for (std::size_t i = 0; i < 20; ++i)
                EXPECT_EQ(inst.IfThenElses[i].CondKind, v.condKind60 ? 60 : v.version <= 11 ? 0 : src.IfThenElses[i].CondKind);
            EXPECT_EQ(inst.SystemSettings.SummerTimeAuto, v.summerFromFile ? 7 : 255);
            for (const auto& g : inst.GeneralMoods) {
                for (std::size_t r = v.firstKeptRelay; r <= 184; ++r) ASSERT_EQ(g.RelayState[r], 3) << r;
                if (v.firstKeptRelay <= 184) continue;
                EXPECT_EQ(g.RelayState[184], 1);
            }
            // The converted save: moods with no room and the mood icon; relays beyond the old record uncoupled.
            const Bytes saved = EncodeInstallationFile(inst);
            if (v.moodIcons) {
                EXPECT_EQ(saved[LocalMoodsAt[model] + 81], 0) << "local mood 0 Room";
                EXPECT_EQ(saved[LocalMoodsAt[model] + 82], 7) << "local mood 0 Icon";
                EXPECT_EQ(saved[LocalMoodsAt[model] + 83 * 99 + 82], 7) << "local mood 99 Icon";
                EXPECT_EQ(saved[GeneralMoodsAt[model] + 375], 7) << "general mood 0 Icon";
                EXPECT_EQ(saved[GeneralMoodsAt[model] + 184], 3) << "general mood 0 relay 184";
            }
            EXPECT_EQ(saved[SystemSettingsAt[model] + 340], v.summerFromFile ? 7 : 255) << "SummerTimeAuto";
        }
    }
}

TEST_F(OldFormat, EachVersionCutShortByOneByteIsRefusedAndLeavesTheOpenInstallation) {
    for (const VersionCase& v : Versions) {
        for (std::uint8_t model : {std::uint8_t{0}, std::uint8_t{3}}) {
            SCOPED_TRACE("version " + std::to_string(v.version) + " model " + std::to_string(model));
            Bytes bytes = WriteOldFile(v.version, Source(v.version, model));
            bytes.pop_back();
            Installation open = MakeRichInstallation(2);
            const Installation before = open;
            AppStateRec a = TestAppState();
            ScopedPrompter scoped(prompter);
            prompter.Boxes.clear();
            EXPECT_EQ(LoadInstallationBytes(bytes, open, a), LoadStatus::NotConfigFile);
            ASSERT_EQ(prompter.Boxes.size(), 1u);
            EXPECT_EQ(prompter.Boxes[0].Text, GetText(904));
            EXPECT_EQ(InstallationDifference(open, before), "");
            EXPECT_EQ(a.FileVersion, 64);
        }
    }
}

// Fields that the reset leaves alone and an older version does not hold come from nowhere else: loading
// over a full installation gives what loading in a freshly started program gives.
TEST_F(OldFormat, NothingOfTheOpenInstallationPassesIntoTheLoadedOne) {
    for (int version : {10, 24, 28, 40, 63}) {
        SCOPED_TRACE(version);
        const Bytes bytes = WriteOldFile(version, MakeEmptyInstallation(0));
        ASSERT_EQ(Load(bytes), LoadStatus::Loaded);
        const Installation fresh = inst;
        Installation open = MakeRichInstallation(0);
        for (auto& z : open.SecurityZoneNames) z.Name = "Someone else's zone";
        for (auto& m : open.Messages) m.Beeps = 5;
        open.SystemSettings.Reserved.fill(9);
        ScopedPrompter scoped(prompter);
        ASSERT_EQ(LoadInstallationBytes(bytes, open, app), LoadStatus::Loaded);
        EXPECT_EQ(InstallationDifference(open, fresh), "");
        EXPECT_TRUE(open.SecurityZoneNames[3].Name.IsBlank());
    }
}

// Versions 10 and 11 have no trailer: bytes beyond the body are ignored like those after a trailer.
TEST_F(OldFormat, BytesBeyondAVersion10BodyAreIgnored) {
    for (int version : {10, 11}) {
        const Bytes bytes = WriteOldFile(version, Source(version, 3));
        Bytes longer = bytes;
        longer.insert(longer.end(), 500, 0xEE);
        ASSERT_EQ(Load(bytes), LoadStatus::Loaded);
        const Installation exact = inst;
        ASSERT_EQ(Load(longer), LoadStatus::Loaded);
        EXPECT_EQ(InstallationDifference(exact, inst), "") << version;
    }
}

}  // namespace
}  // namespace zeb
