// The test-only command line: dump and resave.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "configfile/ConfigFile.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ToolRunner.h"
#include "tests/support/OldFormatWriter.h"

#ifdef VOZTOOL_PATH

namespace zeb {
namespace {

using testing::ReadFileBytes;
using testing::ScratchFolder;
using testing::WriteFileBytes;

using testing::ToolRun;

ToolRun Voztool(const std::string& args, const std::string& errFile) {
    return testing::RunTool(VOZTOOL_PATH, args, "2>" + errFile);
}

std::string Slurp(const std::string& path) {
    const auto b = ReadFileBytes(path);
    return std::string(b.begin(), b.end());
}

TEST(Voztool, DumpPrintsTheSectionsAndFieldsAsJson) {
    ScratchFolder folder("voztool");
    Installation inst = testing::MakeRichInstallation(3);
    inst.Sensors[2].Name = "Caf\xE9 sensor";  // e acute in the Western code page
    inst.Motors[4].RunTime = -123;
    const std::string file = folder.Path("site.voz");
    WriteFileBytes(file, EncodeInstallationFile(inst));
    const ToolRun r = Voztool("dump " + file, folder.Path("err"));
    ASSERT_EQ(r.status, 0) << Slurp(folder.Path("err"));
    EXPECT_EQ(r.out.rfind("{\"FileVersion\":64,\"CentralModel\":3,\"ModelName\":\"QUILLA\"", 0), 0u) << r.out.substr(0, 200);
    for (const char* part : {"\"NotConnected\":[{\"Name\":", "\"Buttons\":[{\"ShortKind\":", "\"SystemSettings\":{\"BaudRate\":",
                             "\"Caf\xC3\xA9 sensor", "\"RunTime\":-123", "\"Rooms\":[{\"Name\":\"", "\"MaxSensors\":18",
                             "\"SecurityZoneNames\":[{\"Name\":", "\"EngravingBottom\":"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    EXPECT_EQ(r.out.back(), '\n');
}

TEST(Voztool, ResaveWritesTheCurrentFormatAndNothingOnFailure) {
    ScratchFolder folder("voztool");
    const std::string in = folder.Path("in.voz"), out = folder.Path("out.voz"), err = folder.Path("err");
    WriteFileBytes(in, EncodeInstallationFile(testing::MakeRichInstallation(1)));
    ASSERT_EQ(Voztool("resave " + in + " " + out, err).status, 0) << Slurp(err);
    const auto saved = ReadFileBytes(out);
    EXPECT_EQ(saved.size(), 96946u);
    // Loading the result again gives the same bytes.
    ASSERT_EQ(Voztool("resave " + out + " " + folder.Path("again.voz"), err).status, 0);
    EXPECT_EQ(ReadFileBytes(folder.Path("again.voz")), saved);

    // A damaged input: the box text goes to standard error, the exit status is non-zero, nothing is written.
    auto damaged = ReadFileBytes(in);
    damaged.resize(damaged.size() - 1);
    WriteFileBytes(in, damaged);
    const std::string none = folder.Path("none.voz");
    EXPECT_NE(Voztool("resave " + in + " " + none, err).status, 0);
    EXPECT_FALSE(std::filesystem::exists(none));
    EXPECT_NE(Slurp(err).find("MORVANIX Domotic systems"), std::string::npos);
    EXPECT_NE(Voztool("dump " + in, err).status, 0);
    EXPECT_NE(Voztool("dump", err).status, 0);
}

// An old file resaved in the current format loads again to the same installation.
TEST(Voztool, ResaveConvertsAnOldFile) {
    ApplyLanguage(TableMode{});  // as the tool does: names of converted modules come from the name tables
    ScratchFolder folder("voztool");
    const std::string in = folder.Path("old.voz"), out = folder.Path("new.voz"), err = folder.Path("err");
    for (int version : {10, 24, 40, 60}) {
        const auto old = testing::WriteOldFile(version, testing::MakeRichInstallation(0));
        WriteFileBytes(in, old);
        ASSERT_EQ(Voztool("resave " + in + " " + out, err).status, 0) << Slurp(err);
        const auto converted = ReadFileBytes(out);
        ASSERT_EQ(converted.size(), 153549u);
        EXPECT_EQ(converted[3], 64);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        Installation fromOld, fromNew;
        AppStateRec a, b;  // voztool's own state: no settings file, so language 0 and baud rate 0
        a.ProgramName = b.ProgramName = "BRINDEL";
        ASSERT_EQ(LoadInstallationBytes(old, fromOld, a), LoadStatus::Loaded);
        ASSERT_EQ(LoadInstallationBytes(converted, fromNew, b), LoadStatus::Loaded);
        EXPECT_EQ(testing::InstallationDifference(fromOld, fromNew), "") << version;
        EXPECT_EQ(EncodeInstallationFile(fromNew), converted) << version;
    }
}

}  // namespace
}  // namespace zeb

#endif
