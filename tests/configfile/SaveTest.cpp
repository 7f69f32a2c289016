// Saving: the conversion question, the written bytes, and a failing save that leaves the old file whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "configfile/ConfigFile.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/FailingSaveOps.h"

namespace zeb {
namespace {

using testing::FullDiskOps;
using testing::MakeRichInstallation;
using testing::ReadFileBytes;
using testing::ScratchFolder;
using testing::TestAppState;
using testing::WriteFileBytes;

TEST(Save, WritesTheCurrentFormatOverALongerFile) {
    ScratchFolder folder("save");
    const Installation inst = MakeRichInstallation(2);
    AppStateRec app = TestAppState();
    app.ConfigFileName = folder.Path("site.voz");
    // The old file is 200000 bytes and the save writes 66916, so a save that wrote over the old
    // bytes without cutting the file would leave a tail of 0x11 and fail both the size and the
    // content check.
    WriteFileBytes(app.ConfigFileName, std::vector<std::uint8_t>(200000, 0x11));
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    const SaveResult r = SaveInstallationFile(inst, app);
    ASSERT_EQ(r.Status, SaveStatus::Saved) << r.ErrorText;
    EXPECT_TRUE(prompter.Boxes.empty());
    const auto written = ReadFileBytes(app.ConfigFileName);
    EXPECT_EQ(written.size(), 66916u);
    EXPECT_EQ(written, EncodeInstallationFile(inst));
    EXPECT_EQ(ConfigFileNumber(), 0);
}

TEST(Save, AnOlderFileAsksBeforeItIsConverted) {
    ScratchFolder folder("save");
    const Installation inst = MakeRichInstallation(0);
    AppStateRec app = TestAppState();
    app.ConfigFileName = folder.Path("old.voz");
    app.FileVersion = 60;
    // These 1234 filler bytes are no readable configuration. The question depends on
    // app.FileVersion, which is set to 60 by hand, and not on what the old file holds.
    const std::vector<std::uint8_t> old(1234, 0x42);
    WriteFileBytes(app.ConfigFileName, old);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);

    prompter.Answers = {BoxAnswer::Cancel};
    EXPECT_EQ(SaveInstallationFile(inst, app).Status, SaveStatus::Cancelled);
    ASSERT_EQ(prompter.Boxes.size(), 1u);
    const BoxRequest& box = prompter.Boxes[0];
    EXPECT_EQ(box.Text, GetText(957) + "\n\r" + GetText(958));
    EXPECT_EQ(box.Buttons, BoxButtons::OkCancel);
    EXPECT_EQ(box.DefaultButton, 2);  // Cancel
    EXPECT_EQ(box.Icon, BoxIcon::Warning);
    EXPECT_EQ(box.Title, "MORVANIX Domotic systems");
    // A cancelled save has to leave the version in memory as well as the file. If it were already
    // raised to 64, the next save would convert without asking.
    EXPECT_EQ(app.FileVersion, 60);
    EXPECT_EQ(ReadFileBytes(app.ConfigFileName), old);

    // Taking the default button is Cancel too.
    EXPECT_EQ(SaveInstallationFile(inst, app).Status, SaveStatus::Cancelled);
    EXPECT_EQ(ReadFileBytes(app.ConfigFileName), old);

    prompter.Answers = {BoxAnswer::Ok};
    EXPECT_EQ(SaveInstallationFile(inst, app).Status, SaveStatus::Saved);
    // The save itself raises the version from 60 to 64, and that is what keeps the next save with
    // the same app from asking again.
    EXPECT_EQ(app.FileVersion, 64);
    EXPECT_EQ(ReadFileBytes(app.ConfigFileName).size(), 153549u);
    const std::size_t asked = prompter.Boxes.size();
    EXPECT_EQ(SaveInstallationFile(inst, app).Status, SaveStatus::Saved);
    EXPECT_EQ(prompter.Boxes.size(), asked) << "a second save asks nothing";
}

TEST(Save, AFailingSaveReportsTheErrorAndLeavesTheOldFileByteIdentical) {
    ScratchFolder folder("save");
    const Installation inst = MakeRichInstallation(3);
    std::vector<std::uint8_t> old(90000);
    // The pattern repeats after 251 bytes, which divides neither 256 nor 4096, so a block written
    // at the wrong place changes the bytes that are compared below.
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i % 251);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    // Each budget stops the save at another point, from 0 up to 81482, and the result has to be
    // the same each time.
    for (std::size_t budget : {std::size_t{0}, std::size_t{5}, std::size_t{40000}, std::size_t{81482}}) {
        AppStateRec app = TestAppState();
        app.ConfigFileName = folder.Path("site.voz");
        // Version 40 brings up the conversion question, so an Ok is queued in each round. Without
        // it the save would end as Cancelled and not reach the failing write.
        app.FileVersion = 40;
        prompter.Answers = {BoxAnswer::Ok};
        WriteFileBytes(app.ConfigFileName, old);
        FullDiskOps ops(budget);
        const SaveResult r = SaveInstallationFile(inst, app, &ops);
        EXPECT_EQ(r.Status, SaveStatus::Failed) << budget;
        EXPECT_FALSE(r.ErrorText.empty());
        EXPECT_EQ(ReadFileBytes(app.ConfigFileName), old) << budget;
        EXPECT_EQ(app.FileVersion, 40) << "a failed save converts nothing";
        // A default-constructed directory_iterator is the end, so the distance counts the entries
        // of the folder. The one allowed entry is site.voz; a temporary file left behind would
        // make it 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                std::filesystem::directory_iterator()),
                  1)
            << "no temporary file is left";
    }
    // A folder that does not exist.
    AppStateRec app = TestAppState();
    // The folder "missing" is not created, so here the save fails with its ordinary file
    // operations, without FullDiskOps.
    app.ConfigFileName = folder.Path("missing/site.voz");
    const SaveResult r = SaveInstallationFile(inst, app);
    EXPECT_EQ(r.Status, SaveStatus::Failed);
    EXPECT_FALSE(r.ErrorText.empty());
}

}  // namespace
}  // namespace zeb
