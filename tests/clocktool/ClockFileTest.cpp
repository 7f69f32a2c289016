/*
 * Saves and loads the 1,308-byte clock file in a scratch folder and checks it against bytes built
 * by hand, so an error shared by encoder and decoder still shows. Message boxes go to a recorder:
 * a test queues its reply in Answers before the call that will ask, then inspects Boxes. The
 * format flag links both directions, since a read takes it from the file and a save asks first
 * when it is not 1. The model byte travels the same way through the Installation. The last tests
 * cover the values kept in the Clock section of an INI file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <cstdio>
#include <fstream>

#include "clocktool/ClockFile.h"
#include "configfile/SafeFile.h"
#include "model/IniFile.h"
#include "model/Installation.h"
#include "model/MessageBoxes.h"
#include "model/ModelSetup.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/FailingSaveOps.h"

using namespace zeb;
using zeb::testing::FullDiskOps;
using zeb::testing::ReadFileBytes;
using zeb::testing::ScratchFolder;
using zeb::testing::WriteFileBytes;

namespace {

// A clock file put together byte by byte: "ZEB", flag, model, 1,300 line bytes, "ZEB".
std::vector<std::uint8_t> HandBuiltFile(std::uint8_t flag, std::uint8_t model) {
    // The zero fill makes the lines not set below free ones, with Kind 0. The size is 3 + 1 + 1 +
    // 100 * 13 + 3 = 1308.
    std::vector<std::uint8_t> f(1308, 0);
    f[0] = 'Z', f[1] = 'E', f[2] = 'B';
    f[3] = flag;
    f[4] = model;
    // Line 0 at offset 5: 07:30 on 5.3.24, Workday table, every 2 days, relay 4 on, Next 254, Head 0.
    const std::uint8_t line0[13] = {30, 7, 5, 3, 24, 1, 3, 2, 1, 4, 255, 254, 0};
    std::copy(line0, line0 + 13, f.begin() + 5);
    // Line 50 at offset 5 + 650 = 655: 18:45 on 31.12.99, Special table, once, dimmer 7 at 50 %.
    const std::uint8_t line50[13] = {45, 18, 31, 12, 99, 4, 0, 0, 2, 7, 127, 255, 254};
    std::copy(line50, line50 + 13, f.begin() + 655);
    // Line 99 at offset 5 + 1287 = 1292: a free line whose other bytes are kept.
    const std::uint8_t line99[13] = {1, 2, 3, 4, 5, 2, 4, 9, 0, 8, 6, 255, 254};
    std::copy(line99, line99 + 13, f.begin() + 1292);
    f[1305] = 'Z', f[1306] = 'E', f[1307] = 'B';
    return f;
}

// Members are built in declaration order and destroyed in reverse, so prompter has to stand before
// scope, which is handed it and must not outlive it. The installation starts as model 0 with 100
// clock lines, so a file of model 3 gives a visible change to 50.
struct ClockFileFixture : ::testing::Test {
    ClockFileFixture() : scope(prompter) { SetModel(inst, 0); }
    RecordingPrompter prompter;
    ScopedPrompter scope;
    ScratchFolder folder{"clockfile"};
    Installation inst;
    ClockData data;
};

}  // namespace

TEST_F(ClockFileFixture, WritesTheFileByteForByte) {
    // Flag 1 is the current format, so the save goes ahead without a question and no answer is
    // queued.
    data.ClockState.ClkFormatFlag = 1;
    data.ClockState.ClkFileName = folder.Path("week.clk");
    data.ClockTable[0] = DecodeClockLine(std::array<std::uint8_t, 13>{30, 7, 5, 3, 24, 1, 3, 2, 1, 4, 255, 254, 0});
    data.ClockTable[99] = DecodeClockLine(std::array<std::uint8_t, 13>{1, 2, 3, 4, 5, 2, 4, 9, 0, 8, 6, 255, 254});
    // Model 3 has to end up in byte 4 of the file.
    SetModel(inst, 3);

    const ClkWriteResult r = WriteClkFile(data, inst);
    ASSERT_EQ(r.Status, ClkWriteStatus::Written) << r.ErrorText;
    const auto f = ReadFileBytes(data.ClockState.ClkFileName);
    ASSERT_EQ(f.size(), 1308u);
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin(), f.begin() + 5), (std::vector<std::uint8_t>{'Z', 'E', 'B', 1, 3}));
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 5, f.begin() + 18),
              (std::vector<std::uint8_t>{30, 7, 5, 3, 24, 1, 3, 2, 1, 4, 255, 254, 0}));
    for (std::size_t off = 18; off < 1292; ++off) ASSERT_EQ(f[off], 0) << "offset " << off;
    // Line 99 is written although the model uses 50 lines.
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 1292, f.begin() + 1305),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 2, 4, 9, 0, 8, 6, 255, 254}));
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 1305, f.end()), (std::vector<std::uint8_t>{'Z', 'E', 'B'}));
    EXPECT_TRUE(prompter.Boxes.empty());
}

TEST_F(ClockFileFixture, ReadsAHandBuiltFileAndFollowsItsModel) {
    data.ClockState.ClkFileName = folder.Path("old.clk");
    WriteFileBytes(data.ClockState.ClkFileName, HandBuiltFile(0, 3));
    data.SelectedLine = 4;
    int resets = 0;
    data.TableReset = [&] { ++resets; };
    // Guards the later check: the limit of 50 can then only come from the model byte in the file.
    ASSERT_EQ(inst.ModelLimits.MaxClockLines, 100);

    const ClkReadResult r = ReadClkFile(data, inst);
    ASSERT_EQ(r.Status, ClkReadStatus::Read);
    EXPECT_TRUE(prompter.Boxes.empty());  // an older format flag is read without a word
    EXPECT_EQ(data.ClockState.ClkFormatFlag, 0);
    EXPECT_EQ(inst.CentralModel, 3);
    EXPECT_EQ(inst.ModelLimits.MaxClockLines, 50);
    EXPECT_EQ(EncodeClockLine(data.ClockTable[0]),
              (std::array<std::uint8_t, 13>{30, 7, 5, 3, 24, 1, 3, 2, 1, 4, 255, 254, 0}));
    EXPECT_EQ(EncodeClockLine(data.ClockTable[50]),
              (std::array<std::uint8_t, 13>{45, 18, 31, 12, 99, 4, 0, 0, 2, 7, 127, 255, 254}));
    EXPECT_EQ(EncodeClockLine(data.ClockTable[99]),
              (std::array<std::uint8_t, 13>{1, 2, 3, 4, 5, 2, 4, 9, 0, 8, 6, 255, 254}));
    EXPECT_EQ(data.ClockTable[1], ClockLine{});
    EXPECT_EQ(data.SelectedLine, 0);
    EXPECT_EQ(resets, 1);

    // Written back, the file is the same bytes but for the format flag.
    prompter.Answers.push_back(BoxAnswer::Ok);
    data.ClockState.ClkFileName = folder.Path("new.clk");
    // The read left the flag at 0, so this save asks; without the queued OK it would end as
    // Cancelled and new.clk would not exist.
    ASSERT_EQ(WriteClkFile(data, inst).Status, ClkWriteStatus::Written);
    EXPECT_EQ(ReadFileBytes(data.ClockState.ClkFileName), HandBuiltFile(1, 3));
}

// One file goes through the whole conversion: read with flag 0, a refused save, an accepted save,
// then a save that no longer asks. The flag in memory moves to 1 only with the accepted save.
TEST_F(ClockFileFixture, AnOlderFileAsksBeforeItIsConverted) {
    const std::string path = folder.Path("old.clk");
    WriteFileBytes(path, HandBuiltFile(0, 0));
    data.ClockState.ClkFileName = path;
    ASSERT_EQ(ReadClkFile(data, inst).Status, ClkReadStatus::Read);
    // This edit makes the table differ from the file, so a cancelled save that wrote anyway would
    // be caught by the byte comparison.
    data.ClockTable[5].Kind = 1;

    // Cancel (also the default button): nothing written, the flag stays.
    ASSERT_EQ(WriteClkFile(data, inst).Status, ClkWriteStatus::Cancelled);
    ASSERT_EQ(prompter.Boxes.size(), 1u);
    // The reference points into Boxes, so it is used only before the next save adds a second box.
    const BoxRequest& box = prompter.Boxes[0];
    EXPECT_EQ(box.Title, BoxTitle);
    EXPECT_EQ(box.Buttons, BoxButtons::OkCancel);
    EXPECT_EQ(box.Icon, BoxIcon::Warning);
    EXPECT_EQ(box.DefaultButton, 2);
    EXPECT_EQ(ReadFileBytes(path), HandBuiltFile(0, 0));
    EXPECT_EQ(data.ClockState.ClkFormatFlag, 0);

    // OK: written in the current format; the next save asks nothing.
    prompter.Answers.push_back(BoxAnswer::Ok);
    ASSERT_EQ(WriteClkFile(data, inst).Status, ClkWriteStatus::Written);
    EXPECT_EQ(data.ClockState.ClkFormatFlag, 1);
    const auto f = ReadFileBytes(path);
    ASSERT_EQ(f.size(), 1308u);
    EXPECT_EQ(f[3], 1);
    EXPECT_EQ(f[5 + 13 * 5 + 8], 1);  // Kind of line 5
    // The flag is 1 now, so the count stays at two boxes: one for the cancelled save and one for
    // the accepted one.
    ASSERT_EQ(WriteClkFile(data, inst).Status, ClkWriteStatus::Written);
    EXPECT_EQ(prompter.Boxes.size(), 2u);
}

// The kind of failure depends on how far the file is right. Without a complete "ZEB" at the start,
// which includes files under three bytes, it is no clock file; with it, a missing part or a wrong
// trailer makes it damaged. Either way one box appears and the table, flag, selection and model
// stay as they were.
TEST_F(ClockFileFixture, ABadFileShowsItsMessageAndChangesNothing) {
    auto shortFile = HandBuiltFile(1, 3);
    // 5 + 1300 = 1305: every line is present and only the trailer is cut off, so a reader that
    // stopped after the lines would miss the damage.
    shortFile.resize(1305);
    auto badTrailer = HandBuiltFile(1, 3);
    badTrailer[1307] = 'X';
    auto otherMagic = HandBuiltFile(1, 3);
    otherMagic[0] = 'V';
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        ClkReadStatus status;
        const char* text;
    } cases[] = {
        {"other magic", otherMagic, ClkReadStatus::NotClockFile, "NO ZEB Clock file!"},
        {"empty file", {}, ClkReadStatus::NotClockFile, "NO ZEB Clock file!"},
        {"two bytes", {'Z', 'E'}, ClkReadStatus::NotClockFile, "NO ZEB Clock file!"},
        {"1,305 bytes", shortFile, ClkReadStatus::Damaged, "Read error in CLOCK File"},
        {"magic only", {'Z', 'E', 'B'}, ClkReadStatus::Damaged, "Read error in CLOCK File"},
        {"bad trailer", badTrailer, ClkReadStatus::Damaged, "Read error in CLOCK File"},
    };
    for (const Case& c : cases) {
        // A recorder for each case keeps the box count at one; boxes from earlier cases would
        // otherwise add up.
        RecordingPrompter rec;
        ScopedPrompter s(rec);
        ClockData d;
        d.ClockTable[7] = DecodeClockLine(std::array<std::uint8_t, 13>{1, 2, 3, 4, 5, 0, 3, 1, 1, 9, 255, 254, 254});
        d.ClockState.ClkFormatFlag = 1;
        d.SelectedLine = 8;
        d.ClockState.ClkFileName = folder.Path("bad.clk");
        WriteFileBytes(d.ClockState.ClkFileName, c.bytes);
        const ClockLineArray before = d.ClockTable;

        EXPECT_EQ(ReadClkFile(d, inst).Status, c.status) << c.name;
        // ASSERT, because the checks below index Boxes[0], which must exist.
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.name;
        EXPECT_EQ(rec.Boxes[0].Text, c.text) << c.name;
        EXPECT_EQ(rec.Boxes[0].Title, "HOURVANE") << c.name;
        EXPECT_EQ(rec.Boxes[0].Buttons, BoxButtons::Ok) << c.name;
        EXPECT_EQ(rec.Boxes[0].Icon, BoxIcon::None) << c.name;
        EXPECT_EQ(d.ClockTable, before) << c.name;
        EXPECT_EQ(d.ClockState.ClkFormatFlag, 1) << c.name;
        EXPECT_EQ(d.SelectedLine, 8) << c.name;
        // inst is shared by all cases and the damaged files made by HandBuiltFile carry model 3,
        // so a model applied too early would show here.
        EXPECT_EQ(inst.CentralModel, 0) << c.name;
        EXPECT_EQ(inst.ModelLimits.MaxClockLines, 100) << c.name;
    }
}

// A file that cannot be opened is reported through the result alone. The caller turns ErrorText
// into a box with ClockFileErrorBox, which only builds the request and shows nothing.
TEST_F(ClockFileFixture, AMissingFileIsAFileErrorWithoutABox) {
    data.ClockState.ClkFileName = folder.Path("absent.clk");
    data.ClockTable[0].Kind = 5;
    const ClkReadResult r = ReadClkFile(data, inst);
    EXPECT_EQ(r.Status, ClkReadStatus::FileError);
    EXPECT_FALSE(r.ErrorText.empty());
    EXPECT_TRUE(prompter.Boxes.empty());
    EXPECT_EQ(data.ClockTable[0].Kind, 5);

    const BoxRequest box = ClockFileErrorBox(r.ErrorText);
    EXPECT_EQ(box.Title, "MORVANIX Domotic systems");
    EXPECT_EQ(box.Icon, BoxIcon::Critical);
    EXPECT_EQ(box.Text, r.ErrorText);
}

TEST_F(ClockFileFixture, AModelByteAboveFourSelectsModelThree) {
    data.ClockState.ClkFileName = folder.Path("m9.clk");
    WriteFileBytes(data.ClockState.ClkFileName, HandBuiltFile(1, 9));
    ASSERT_EQ(ReadClkFile(data, inst).Status, ClkReadStatus::Read);
    EXPECT_EQ(inst.CentralModel, 3);
    EXPECT_EQ(inst.ModelLimits.MaxClockLines, 50);
}

// The flag may change only after the file is safely in place. Here the save operations passed in
// fail, and both the old bytes and the old flag must survive.
TEST_F(ClockFileFixture, AFailedSaveLeavesThePreviousFileWhole) {
    const std::string path = folder.Path("keep.clk");
    const auto previous = HandBuiltFile(1, 0);
    WriteFileBytes(path, previous);
    data.ClockState.ClkFileName = path;
    // Any flag other than 1 would do to show that it is kept. It also makes the save ask, so the
    // OK queued below is needed to reach the failing write.
    data.ClockState.ClkFormatFlag = 7;
    data.ClockTable[3].Kind = 1;
    prompter.Answers.push_back(BoxAnswer::Ok);

    FullDiskOps ops(600);
    const ClkWriteResult r = WriteClkFile(data, inst, &ops);
    EXPECT_EQ(r.Status, ClkWriteStatus::FileError);
    EXPECT_FALSE(r.ErrorText.empty());
    EXPECT_EQ(ReadFileBytes(path), previous);
    EXPECT_EQ(data.ClockState.ClkFormatFlag, 7);  // still an older file on disk: the next save asks again
}

TEST_F(ClockFileFixture, SavingOverALongerFileLeavesExactlyTheClockFile) {
    const std::string path = folder.Path("long.clk");
    // Bytes left over from the longer file would show as 0xAA after offset 1307.
    WriteFileBytes(path, std::vector<std::uint8_t>(5000, 0xAA));
    data.ClockState.ClkFileName = path;
    data.ClockState.ClkFormatFlag = 1;
    ASSERT_EQ(WriteClkFile(data, inst).Status, ClkWriteStatus::Written);
    EXPECT_EQ(ReadFileBytes(path), ClockFileImage(data.ClockTable, 1, 0));
    EXPECT_EQ(ReadFileBytes(path).size(), 1308u);
}

TEST_F(ClockFileFixture, SavingThroughADanglingLinkMakesTheFileAndKeepsTheLink) {
    // A relative link target is resolved from the folder of the link, so this names target.clk in
    // the scratch folder, which does not exist yet.
    std::filesystem::create_symlink("target.clk", folder.Path("link.clk"));
    data.ClockState.ClkFileName = folder.Path("link.clk");
    data.ClockState.ClkFormatFlag = 1;
    ASSERT_EQ(WriteClkFile(data, inst).Status, ClkWriteStatus::Written);
    // is_symlink looks at the link itself without following it. A save that put a new file in
    // place of the given path would fail here.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.clk")));
    EXPECT_EQ(ReadFileBytes(folder.Path("target.clk")), ClockFileImage(data.ClockTable, 1, 0));
}

TEST_F(ClockFileFixture, NoFileNameWritesNothingAndAsksNothing) {
    // Flag 0 is the telling case: the missing name has to be noticed before the conversion
    // question, or a box would appear.
    for (std::uint8_t flag : {1, 0}) {
        data.ClockState.ClkFormatFlag = flag;
        EXPECT_EQ(WriteClkFile(data, inst).Status, ClkWriteStatus::FileError);
        EXPECT_EQ(data.ClockState.ClkFormatFlag, flag);
    }
    EXPECT_TRUE(prompter.Boxes.empty());
}

// ---- Settings --------------------------------------------------------------------------------------------

TEST_F(ClockFileFixture, TimeSetIsTakenOnlyWhenItIsAByte) {
    // Surrounding blanks are ignored and a fraction is cut off, so "2.5" gives 2. Text that is no
    // number or lies outside 0 to 255 leaves the flag alone, as does an empty value, but a missing
    // key sets it to 0.
    struct Case {
        const char* text;  // nullptr: no key
        int flag;          // the flag starts at 9
    } cases[] = {
        {"1", 1}, {"0", 0}, {" 7 ", 7}, {"255", 255}, {"2.5", 2}, {"abc", 9}, {"256", 9}, {"-1", 9}, {"", 9},
        {"1x", 9}, {nullptr, 0},
    };
    for (const Case& c : cases) {
        const std::string path = folder.Path("Brindel.ini");
        IniFile ini;
        ini.Set("Global", "ComPort", "3");
        if (c.text) ini.Set("Clock", "TimeSet", c.text);
        ASSERT_TRUE(ini.Save(path));
        ClockData d;
        // None of the texts stands for 9, so a 9 afterwards means the flag was not touched.
        d.ClockState.TimeSetFlag = 9;
        AppStateRec app;
        ReadClockSettings(d, app, path);
        EXPECT_EQ(d.ClockState.TimeSetFlag, c.flag) << (c.text ? c.text : "(missing)");
    }
}

// The name is cut to 249 characters on reading, and a missing key empties it. Writing changes the
// Clock section and leaves the other sections in the file.
TEST_F(ClockFileFixture, ConfigurationFileNameComesAndGoesThroughTheClockSection) {
    const std::string path = folder.Path("Brindel.ini");
    {
        // The inner block closes the stream and so flushes it before the settings are read.
        std::ofstream out(path);
        out << "[Global]\nLanguage=10\n[Clock]\nVOZFile=" << std::string(300, 'a') << "\n";
    }
    AppStateRec app;
    app.ConfigFileName = "previous.voz";
    ReadClockSettings(data, app, path);
    EXPECT_EQ(app.ConfigFileName, std::string(249, 'a'));

    IniFile none;
    ASSERT_TRUE(none.Save(folder.Path("empty.ini")));
    ReadClockSettings(data, app, folder.Path("empty.ini"));
    EXPECT_EQ(app.ConfigFileName, "");

    app.ConfigFileName = "/home/u/huis.voz";
    data.ClockState.TimeSetFlag = 1;
    ASSERT_TRUE(WriteClockSettings(data, app, path));
    IniFile back;
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(back.Get("Clock", "VOZFile"), "/home/u/huis.voz");
    EXPECT_EQ(back.Get("Clock", "TimeSet"), "1");
    EXPECT_EQ(back.Get("Global", "Language"), "10");

    app.ConfigFileName.clear();
    ASSERT_TRUE(WriteClockSettings(data, app, path));
    ASSERT_TRUE(back.Load(path));
    // An empty name is stored as a key with an empty value. Has tells that apart from a missing
    // key, and the default "x" below would come back if the key were treated as absent.
    EXPECT_TRUE(back.Has("Clock", "VOZFile"));
    EXPECT_EQ(back.Get("Clock", "VOZFile", "x"), "");
}
