// Loading: every outcome of the failure table, damaged files, foreign bytes. A file that is refused leaves
// the open installation exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <random>

#include "configfile/ConfigFile.h"
#include "configfile/FileMessages.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/OldFormatWriter.h"

namespace zeb {
namespace {

using testing::InstallationDifference;
using testing::MakeEmptyInstallation;
using testing::MakeRichInstallation;
using testing::ScratchFolder;
using testing::TestAppState;
using testing::WriteFileBytes;

using Bytes = std::vector<std::uint8_t>;

// Builds configuration files in memory from a rich installation, spoils or reshapes them byte by
// byte, loads them over an open installation and checks status, boxes shown and what became of the
// installation. Tests that need the file name, the redraw hook or a real path go through
// LoadInstallationFile and a scratch folder; the others hand the bytes to LoadInstallationBytes.
// OpenInstallation keeps a copy from before the load, against which a refused file must show no
// difference. A RecordingPrompter must be in place before a load, since the boxes are counted
// there. The last two tests load random bytes, unframed, framed and in bodies of the exact size.
Bytes ValidFile(std::uint8_t model) { return EncodeInstallationFile(MakeRichInstallation(model)); }

// The installation open before each load: a rich model-1 installation that differs from every file below.
struct OpenInstallation {
    // The copy in before is taken from inst, which works because members are initialised in the
    // order they are declared: inst has to stay above before.
    OpenInstallation() : inst(MakeRichInstallation(1)), before(inst) {
        app = TestAppState();
        app.FileVersion = 64;
    }
    Installation inst;
    const Installation before;
    AppStateRec app;
};

// One damaged file with the status and the box it must give; what only labels the case in the
// failure output.
struct RefusedCase {
    const char* what;
    Bytes bytes;
    LoadStatus status;
    int text;  // string-table number of the box shown
};

// Every case starts from a good model-0 file and changes one thing, so the status can only come
// from that change. The exceptions are the three shortest cases, which are written out by hand.
std::vector<RefusedCase> RefusedCases() {
    const Bytes good = ValidFile(0);
    auto with = [&](std::size_t at, std::uint8_t v) {
        Bytes b = good;
        b[at] = v;
        return b;
    };
    // Keeps the first n bytes; n must not exceed the size of the good file.
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
    const Bytes badTrailer = with(good.size() - 1, 'X');
    Bytes longer = cut(good.size() - 3);  // one byte more before the trailer: it no longer stands where it belongs
    longer.insert(longer.end(), {0, 'Z', '&', 'W'});
    return {
        {"empty file", {}, LoadStatus::NotConfigFile, 904},
        {"two bytes", {'Z', '&'}, LoadStatus::NotConfigFile, 904},
        {"magic only", {'Z', '&', 'W'}, LoadStatus::NotConfigFile, 904},
        {"wrong magic", with(0, 'z'), LoadStatus::NotConfigFile, 904},
        {"wrong magic at byte 2", with(2, 'V'), LoadStatus::NotConfigFile, 904},
        {"version 0", with(3, 0), LoadStatus::OldVersion, 903},
        {"version 9", with(3, 9), LoadStatus::OldVersion, 903},
        {"version 12", with(3, 12), LoadStatus::WrongVersion, 937},
        {"version 62", with(3, 62), LoadStatus::WrongVersion, 937},
        {"version 65", with(3, 65), LoadStatus::WrongVersion, 937},
        {"version 255", with(3, 255), LoadStatus::WrongVersion, 937},
        {"header without model byte", cut(4), LoadStatus::NotConfigFile, 904},
        {"one byte missing at the end", cut(good.size() - 1), LoadStatus::NotConfigFile, 904},
        {"trailer wrong", badTrailer, LoadStatus::NotConfigFile, 904},
        {"one byte too many inside", longer, LoadStatus::NotConfigFile, 904},
        {"model byte says a smaller model", with(4, 3), LoadStatus::NotConfigFile, 904},
    };
}

// A refusal shows exactly one critical box, empties the configuration file name, calls the redraw
// hook once and leaves FileVersion at the 64 it had, whatever version byte the refused file
// carried.
TEST(Load, EveryRefusedFileShowsItsMessageAndLeavesTheOpenInstallationAsItWas) {
    ScratchFolder folder("load");
    for (const RefusedCase& c : RefusedCases()) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that a change left by one refused file cannot be blamed on
        // the next.
        OpenInstallation open;
        const std::string path = folder.Path("case.voz");
        WriteFileBytes(path, c.bytes);
        open.app.ConfigFileName = path;
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        int drawn = 0;
        EXPECT_EQ(LoadInstallationFile(open.inst, open.app, FileHooks{[&] { ++drawn; }}), c.status);
        ASSERT_EQ(prompter.Boxes.size(), 1u);
        EXPECT_EQ(prompter.Boxes[0].Text, GetText(c.text));
        EXPECT_EQ(prompter.Boxes[0].Title, "MORVANIX Domotic systems");
        EXPECT_EQ(prompter.Boxes[0].Icon, BoxIcon::Critical);
        EXPECT_EQ(open.app.ConfigFileName, "");
        EXPECT_EQ(open.app.FileVersion, 64);
        EXPECT_EQ(InstallationDifference(open.inst, open.before), "");
        EXPECT_EQ(drawn, 1);
        EXPECT_EQ(ConfigFileNumber(), 0);
    }
}

// The load resets a working copy, and the reset selects the settings file's language; a refused file must
// not leave the program in another language than the open installation's.
TEST(Load, ARefusedFileLeavesTheProgramLanguageAsItWas) {
    // The two files fail at different points: the first has a good header and lacks only its last
    // byte, the second is refused for its version 65.
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    const Bytes good = ValidFile(3);
    for (const Bytes& bad : {Bytes(good.begin(), good.end() - 1), Bytes{'Z', '&', 'W', 65, 0}}) {
        OpenInstallation open;
        open.app.IniLanguage = 0;
        // The settings file asks for language 0 while the program runs in 30000, so a reset that
        // leaked out of a refused load would show as 0.
        SetLanguageOffset(30000);
        EXPECT_NE(LoadInstallationBytes(bad, open.inst, open.app), LoadStatus::Loaded);
        EXPECT_EQ(LanguageOffset(), 30000);
        EXPECT_EQ(InstallationDifference(open.inst, open.before), "");
    }
    // The language offset is shared by the whole program, so it is put back for the tests that run
    // after this one.
    SetLanguageOffset(0);
}

// A path that exists but is no regular file counts as a bad configuration file and gets box 904. A
// missing file is quieter: NoFile, no box and no redraw, though the name is emptied too.
TEST(Load, AFolderOrAMissingFile) {
    ScratchFolder folder("load");
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    {
        OpenInstallation open;
        open.app.ConfigFileName = folder.Path();
        EXPECT_EQ(LoadInstallationFile(open.inst, open.app), LoadStatus::NotConfigFile);
        ASSERT_EQ(prompter.Boxes.size(), 1u);
        EXPECT_EQ(prompter.Boxes[0].Text, GetText(904));
        EXPECT_EQ(InstallationDifference(open.inst, open.before), "");
    }
    prompter.Boxes.clear();
    {
        OpenInstallation open;
        open.app.ConfigFileName = folder.Path("absent.voz");
        int drawn = 0;
        EXPECT_EQ(LoadInstallationFile(open.inst, open.app, FileHooks{[&] { ++drawn; }}), LoadStatus::NoFile);
        EXPECT_TRUE(prompter.Boxes.empty());
        EXPECT_EQ(open.app.ConfigFileName, "");
        EXPECT_EQ(drawn, 0);
        EXPECT_EQ(InstallationDifference(open.inst, open.before), "");
    }
}

// Cut at every section boundary of a model-0 file, one byte either side, and at spread offsets.
TEST(Load, AFileCutShortAnywhereIsRefused) {
    // The first list holds the ends: nothing at all, cuts within and just after the five header
    // bytes, and cuts that take one, two or all three bytes of the trailer.
    const Bytes good = ValidFile(0);
    std::vector<std::size_t> cuts = {0, 1, 3, 4, 5, 6, 100, good.size() - 3, good.size() - 2, good.size() - 1};
    // Each boundary gives three cuts, for example 13307, 13308 and 13309, so a size check that is
    // off by one is caught on either side.
    for (std::size_t start : {13308, 73008, 74672, 75972, 79822, 82142, 82712, 87552, 95852, 96882, 104402, 106194,
                              106540, 106692, 108912, 108916, 109756, 137696, 138266, 140266, 153066})
        for (int d : {-1, 0, 1}) cuts.push_back(static_cast<std::size_t>(static_cast<int>(start) + d));
    // Adds 1, 9974, 19947 and so on, lengths that are not tied to the section boundaries.
    for (std::size_t at = 1; at < good.size(); at += 9973) cuts.push_back(at);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    // One installation serves all cuts: any change would stay in it, so a single comparison after
    // the loop is enough.
    OpenInstallation open;
    for (std::size_t n : cuts) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(LoadInstallationBytes(cut, open.inst, open.app), LoadStatus::NotConfigFile) << "cut at " << n;
    }
    EXPECT_EQ(InstallationDifference(open.inst, open.before), "");
    // One box for each refused cut, none missing and none doubled.
    EXPECT_EQ(prompter.Boxes.size(), cuts.size());
}

TEST(Load, AGoodFileReplacesTheOpenInstallationAndKeepsItsName) {
    ScratchFolder folder("load");
    const std::string path = folder.Path("good.voz");
    WriteFileBytes(path, ValidFile(3));
    OpenInstallation open;
    open.app.ConfigFileName = path;
    // Starts at a version other than the file's, so the 64 expected below must have been set by
    // the load.
    open.app.FileVersion = 40;
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    int drawn = 0;
    EXPECT_EQ(LoadInstallationFile(open.inst, open.app, FileHooks{[&] { ++drawn; }}), LoadStatus::Loaded);
    EXPECT_TRUE(prompter.Boxes.empty());
    EXPECT_EQ(open.app.ConfigFileName, path);
    EXPECT_EQ(open.app.FileVersion, 64);
    EXPECT_EQ(open.inst.CentralModel, 3);
    EXPECT_EQ(drawn, 1);
    // The refusal tests expect an empty difference; here the same comparison has to find one, as
    // model 3 has replaced model 1.
    EXPECT_NE(InstallationDifference(open.inst, open.before), "");
}

// The trailer is looked for where the model's section counts put it, not at the end of the file.
// Extra bytes behind it therefore do no harm, while one extra byte in front of it is refused in
// the cases above.
TEST(Load, BytesAfterTheTrailerAreIgnored) {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    const Bytes good = ValidFile(2);
    Bytes longer = good;
    // A second trailer mark right behind the real one must not draw the loader further on.
    longer.insert(longer.end(), {'Z', '&', 'W', 1, 2, 3, 0xFF});
    longer.resize(longer.size() + 200000, 0xAB);  // longer than any configuration file
    OpenInstallation a, b;
    ASSERT_EQ(LoadInstallationBytes(good, a.inst, a.app), LoadStatus::Loaded);
    ASSERT_EQ(LoadInstallationBytes(longer, b.inst, b.app), LoadStatus::Loaded);
    EXPECT_EQ(InstallationDifference(a.inst, b.inst), "");
    EXPECT_TRUE(prompter.Boxes.empty());
}

TEST(Load, TheModelByteChoosesTheSectionCounts) {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    OpenInstallation open;
    // The open installation is model 0 and the file model 4, so counts taken from the open
    // installation instead of the header would not fit the file.
    open.inst = MakeEmptyInstallation(0);
    ASSERT_EQ(LoadInstallationBytes(ValidFile(4), open.inst, open.app), LoadStatus::Loaded);
    EXPECT_EQ(open.inst.CentralModel, 4);
    EXPECT_EQ(open.inst.ModelLimits.MaxSensors, 10);
    // A model number above 4 is taken as model 3.
    Bytes seven = ValidFile(3);
    // The body stays as written for model 3, so it passes the size check only if 7 is read with
    // the counts of model 3.
    seven[4] = 7;
    ASSERT_EQ(LoadInstallationBytes(seven, open.inst, open.app), LoadStatus::Loaded);
    EXPECT_EQ(open.inst.CentralModel, 3);
}

// The offset is corrected silently: 15000, -10000 and 70000 load as 0, while 5000, 60000 and 0 are
// kept, and no box appears.
TEST(Load, AnInvalidLanguageOffsetBecomesEnglish) {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    for (auto [stored, loaded] : std::initializer_list<std::pair<std::int32_t, std::int32_t>>{
             {15000, 0}, {5000, 5000}, {60000, 60000}, {-10000, 0}, {70000, 0}, {0, 0}}) {
        Installation source = MakeRichInstallation(3);
        source.SystemSettings.LanguageOffset = stored;
        OpenInstallation open;
        ASSERT_EQ(LoadInstallationBytes(EncodeInstallationFile(source), open.inst, open.app), LoadStatus::Loaded);
        EXPECT_EQ(open.inst.SystemSettings.LanguageOffset, loaded) << stored;
    }
    EXPECT_TRUE(prompter.Boxes.empty());
}

// A version-63 file is a version-64 file without the rooms.
TEST(Load, Version63LoadsWithDefaultRoomsAfterTheConversionNotice) {
    Installation source = MakeRichInstallation(3);
    Bytes v63 = EncodeInstallationFile(source);
    v63[3] = 63;
    // The rooms take 15 times 32, that is 480 bytes, from 81000 up to the trailer. Without them
    // 81000 bytes and the 3 of the trailer remain.
    v63.erase(v63.begin() + 81000, v63.begin() + 81480);
    ASSERT_EQ(v63.size(), 81003u);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    OpenInstallation open;
    ASSERT_EQ(LoadInstallationBytes(v63, open.inst, open.app), LoadStatus::Loaded);
    ASSERT_EQ(prompter.Boxes.size(), 1u);
    EXPECT_EQ(prompter.Boxes[0].Text, GetText(957) + "\n\r" + GetText(958));
    EXPECT_EQ(prompter.Boxes[0].Buttons, BoxButtons::OkCancel);
    // The file's own version is kept here, not the 64 of the current format.
    EXPECT_EQ(open.app.FileVersion, 63);
    // The file has no rooms, so they must be those of an empty installation of the same model, not
    // those of the rich installation that was open.
    const Installation fresh = MakeEmptyInstallation(3);
    for (std::size_t i = 0; i < RoomCount; ++i)
        EXPECT_EQ(open.inst.Rooms[i].Name, fresh.Rooms[i].Name) << "room " << i;
    EXPECT_EQ(open.inst.Sensors[5].Name, source.Sensors[5].Name);

    // The time-program tool loads the same file without the notice.
    prompter.Boxes.clear();
    OpenInstallation tool;
    tool.app.ProgramName = "HOURVANE";
    ASSERT_EQ(LoadInstallationBytes(v63, tool.inst, tool.app), LoadStatus::Loaded);
    EXPECT_TRUE(prompter.Boxes.empty());
}

// Foreign bytes never crash or hang the loader: plain noise of plausible sizes, and noise framed by a
// correct header and trailer so that the body readers of every version and the model steps run on it.
TEST(Load, RandomBytesNeverCrash) {
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 rng(20261217);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    OpenInstallation open;
    // Asking for all 256 version bytes brings a newly supported version into the test without a
    // change here.
    std::vector<int> versions;
    for (int v = 0; v < 256; ++v)
        if (IsSupportedFileVersion(v)) versions.push_back(v);
    const Installation before = open.inst;
    int loaded = 0;
    for (int round = 0; round < 1000; ++round) {
        std::size_t size = std::uniform_int_distribution<std::size_t>(0, 160000)(rng);
        // Every fourth round makes a file of at most 16 bytes. These rounds are even and the
        // framed ones odd, so tiny files stay plain noise.
        if (round % 4 == 0) size = std::uniform_int_distribution<std::size_t>(0, 16)(rng);
        // The loop below writes four bytes at a time and may run past size: with size 5 its last
        // step fills bytes 4 to 7. The 8 spare bytes take that up and are cut off afterwards.
        Bytes b(size + 8);
        for (std::size_t i = 0; i < size; i += 4) {
            const std::uint32_t w = rng();
            std::memcpy(b.data() + i, &w, 4);
        }
        b.resize(size);
        if (round % 2 == 1 && size >= 8) {
            b[0] = 'Z', b[1] = '&', b[2] = 'W';
            b[3] = static_cast<std::uint8_t>(versions[rng() % versions.size()]);
            // Versions up to 11 store the model as a digit character, later ones as a number. The
            // remainder of 6 also gives 5, one above the highest model.
            b[4] = static_cast<std::uint8_t>(b[3] <= 11 ? '0' + rng() % 6 : rng() % 6);
            b[size - 3] = 'Z', b[size - 2] = '&', b[size - 1] = 'W';
        }
        AppStateRec app = open.app;
        Installation target = before;
        if (LoadInstallationBytes(b, target, app) == LoadStatus::Loaded) {
            ++loaded;
        } else if (round % 25 == 1) {  // a sample: comparing whole installations is slow
            EXPECT_EQ(InstallationDifference(target, before), "");
        }
    }
    // No count is demanded, since noise may or may not load; the test is passed by getting here
    // with the sampled comparisons equal.
    SUCCEED() << loaded << " of the random files happened to load";
}

// Noise in a body of exactly the right size passes every size check, so the whole load runs on it: the
// body readers with their passes (a version-10 transparent named after whatever its bytes point at), the
// language-offset check and the model steps with their purge, all on values no program wrote.
TEST(Load, RandomBodiesOfTheExactSizeLoadWithoutCrashing) {
    std::mt19937 rng(4711);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    std::vector<int> versions;
    for (int v = 0; v < 256; ++v)
        if (IsSupportedFileVersion(v)) versions.push_back(v);
    for (int version : versions) {
        for (std::uint8_t model = 0; model < 5; ++model) {
            const Installation empty = MakeEmptyInstallation(model);
            // The frame is a well-formed file of the version and model, which fixes the size; only
            // its body is overwritten with noise below.
            Bytes frame = version == 64 ? EncodeInstallationFile(empty) : testing::WriteOldFile(version, empty);
            ASSERT_FALSE(frame.empty()) << version;
            // Files from version 24 on end in the 3-byte trailer, which must survive for the load
            // to be accepted. In versions below that the body runs to the end of the file.
            const std::size_t bodyEnd = version >= 24 ? frame.size() - 3 : frame.size();
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE("version " + std::to_string(version) + " model " + std::to_string(model));
                Bytes b = frame;
                // Starts behind the magic, the version and the model byte, so the header still
                // chooses the reader and the counts.
                for (std::size_t i = 5; i < bodyEnd; ++i) b[i] = static_cast<std::uint8_t>(rng());
                OpenInstallation open;
                ASSERT_EQ(LoadInstallationBytes(b, open.inst, open.app), LoadStatus::Loaded);
                EXPECT_EQ(open.inst.CentralModel, model);
                EXPECT_TRUE(IsValidLanguageOffset(open.inst.SystemSettings.LanguageOffset));
                // What was loaded saves to a file of the model's size that loads again.
                const Bytes saved = EncodeInstallationFile(open.inst);
                EXPECT_EQ(saved.size(), EncodeInstallationFile(empty).size());
                OpenInstallation again;
                EXPECT_EQ(LoadInstallationBytes(saved, again.inst, again.app), LoadStatus::Loaded);
            }
        }
    }
}

}  // namespace
}  // namespace zeb
