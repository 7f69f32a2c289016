// voztool text and contents on a file written for the test.
#include <gtest/gtest.h>

#include <string>

#include "configfile/ConfigFile.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ToolRunner.h"

#ifdef VOZTOOL_PATH

namespace zeb {
namespace {

using testing::ScratchFolder;
using testing::WriteFileBytes;

using testing::ToolRun;

// Standard error goes to a file, so the captured output can be compared exactly with what the tool
// prints as its result.
ToolRun Voztool(const std::string& args, const std::string& errFile) {
    return testing::RunTool(VOZTOOL_PATH, args, "2>" + errFile);
}

TEST(VoztoolTexts, TextAndContentsOfAnElement) {
    ScratchFolder folder("voztool-texts");
    Installation inst = testing::MakeEmptyInstallation(0);
    ModuleRec& m = inst.Modules[3];
    m.Name = "Ground floor";
    m.Type = 111;
    // With base 0, slot 0 is expected as output 1; the module's index 3 plays no part in that
    // number.
    m.Base = 0;
    m.Outputs[0].Name = "Hall";
    m.Outputs[0].Room = 1;
    m.Outputs[0].Icon = 2;
    // Targets kind 1, number 1, the output named above. No room or icon is set here, yet the
    // expected text shows Kitchen and Light, which come from that target.
    TimedFunctionRec& t = inst.TimedFunctions[0];
    t.Name = "Stairs";
    t.TargetKind = 1;
    t.TargetNumber = 1;
    t.Level = 255;
    t.Delay = 60;
    const std::string file = folder.Path("site.voz");
    WriteFileBytes(file, EncodeInstallationFile(inst));

    // The text command ends its line with a newline and contents does not. An element with nothing
    // to show, such as 15 0, prints nothing but still exits with 0.
    struct Case { std::string args; std::string out; };
    const Case cases[] = {
        {"text " + file + " 1 1", "REL  01 Kitchen - Light - Hall\n"},
        {"text " + file + " 5 0", "TMD  00 Kitchen - Light - Stairs\n"},
        {"text " + file + " 0 0", "None\n"},
        {"contents " + file + " 5 0", "On 60 Sec REL  01 Kitchen - Light - Hall"},
        {"contents " + file + " 1 1", "REL  01 Kitchen - Light - Hall 0 VA Light"},
        {"contents " + file + " 15 0", ""},
    };
    for (const auto& c : cases) {
        const ToolRun r = Voztool(c.args, folder.Path("err"));
        EXPECT_EQ(r.status, 0) << c.args;
        EXPECT_EQ(r.out, c.out) << c.args;
    }
}

TEST(VoztoolTexts, BadArgumentsPrintNothing) {
    ScratchFolder folder("voztool-texts-bad");
    const std::string file = folder.Path("site.voz");
    // The file itself is valid, so the first four calls below must fail on their arguments: a
    // missing number, a kind above 255, a kind that is no number and a negative number. The last
    // one fails on the absent file.
    WriteFileBytes(file, EncodeInstallationFile(testing::MakeEmptyInstallation(3)));
    for (const std::string& args : {"text " + file + " 1", "text " + file + " 256 1", "contents " + file + " x 1",
                                   "contents " + file + " 1 -1", "text " + folder.Path("missing.voz") + " 1 1"}) {
        const ToolRun r = Voztool(args, folder.Path("err"));
        EXPECT_NE(r.status, 0) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
}

}  // namespace
}  // namespace zeb

#endif
