/*
 * Checks the table that supplies the texts of the program's windows. FormCaptions returns a list
 * of settings for a window name and an optional kind; the helper Captions turns that list into a
 * map from a readable key to its text, and the tests look up single keys in it. The texts depend
 * on process-wide state, namely the language offset and the name tables ModelNames and KindNames,
 * so the fixture resets both around each test. The tests cover completeness in several languages,
 * exact English wording, differences by kind, and whether changes to the shared state show up in
 * the next call.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "model/CaptionTable.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"

using namespace zeb;

namespace {

// Member order matters: rec is declared before scope, which refers to it, so rec is built first
// and destroyed last.
class CaptionTableTest : public ::testing::Test {
protected:
    // Offset 0 is the English the expected texts are written in. ApplyLanguage then refills the
    // model and kind names, which a bare change of offset is not relied on to do.
    void SetUp() override {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }
    // Needed because tests leave the state changed, for example at offset 10000, and one blanks
    // the name tables and would leave them blank if it threw before restoring them.
    void TearDown() override {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }
    RecordingPrompter rec;
    ScopedPrompter scope{rec};
};

// objectName (or "caption", or "Name.tab(i)" / "Name.tip(n)" / "Name.button(n)") -> text.
std::map<std::string, std::string> Captions(const char* window, std::optional<int> kind = std::nullopt) {
    // The keys keep different targets on one control apart: tool tip 2 of Tlb becomes "Tlb.tip(2)"
    // and its image list becomes "Tlb.imagelist", so neither can overwrite the other.
    std::map<std::string, std::string> m;
    for (const CaptionSetting& s : FormCaptions(window, kind)) {
        std::string key;
        switch (s.Target) {
            case CaptionTarget::Caption: key = s.ObjectName(); break;
            case CaptionTarget::WindowTitle: key = "caption"; break;
            case CaptionTarget::TabCaption: key = s.Control + ".tab(" + std::to_string(s.Index) + ")"; break;
            case CaptionTarget::ButtonCaption: key = s.Control + ".button(" + std::to_string(s.Index) + ")"; break;
            case CaptionTarget::ButtonToolTip: key = s.Control + ".tip(" + std::to_string(s.Index) + ")"; break;
            case CaptionTarget::ButtonImage: key = s.Control + ".image(" + std::to_string(s.Index) + ")"; break;
            case CaptionTarget::ImageList: key = s.Control + ".imagelist"; break;
        }
        // Without this check a repeated setting would go unnoticed, because the assignment below
        // replaces the earlier text. It reports the window and the key and carries on, so the
        // caller still gets a map.
        EXPECT_FALSE(m.count(key)) << window << " sets " << key << " twice";
        m[key] = s.Text;
    }
    return m;
}

}  // namespace

TEST_F(CaptionTableTest, TableKnowsTheTwentyWindowsAndEveryTextExists) {
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(CaptionTableFaults().empty()) << CaptionTableFaults().front();
    const std::vector<std::string> expected = {
        "FrmBrindel", "FrmSelectAct", "FrmOptions", "FrmName", "FrmRoom", "FrmCom", "FrmList",
        "FrmOutput", "FrmCond", "FrmDispmsg", "FrmGenMood", "FrmLocMood", "FrmOneFunction",
        "FrmTwoFunction", "FrmTouchDef", "FrmPrint", "FrmPrinting", "FrmKlokken", "FrmClkEdit",
        "FrmSelectClkAct"};
    // Vector equality also fixes the order of the names, so a new window has to be added here at
    // the position the table gives it.
    EXPECT_EQ(CaptionWindowNames(), expected);
    EXPECT_FALSE(HasCaptionTable("frmbrindel"));  // names compare exactly
    // An unknown or empty window name yields an empty list, so a caller can loop over the result
    // without checking the name first.
    EXPECT_TRUE(FormCaptions("FrmLanguage").empty());
    EXPECT_TRUE(FormCaptions("").empty());

    // Every setting of every window and variant, in every language, finds its text.
    for (int offset : {0, 5000, 10000, 20000, 30000, 40000, 50000, 60000}) {
        SetLanguageOffset(offset);
        // Each window is asked for each kind, including ones it has no title for, such as FrmList
        // with 9. That makes 8 offsets times 20 windows times 15 kinds, or 2400 lists.
        for (const auto& w : expected)
            for (std::optional<int> kind : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1},
                                           std::optional<int>{2}, std::optional<int>{3}, std::optional<int>{4},
                                           std::optional<int>{5}, std::optional<int>{6}, std::optional<int>{7},
                                           std::optional<int>{8}, std::optional<int>{9}, std::optional<int>{11},
                                           std::optional<int>{12}, std::optional<int>{15}, std::optional<int>{101}})
                for (const CaptionSetting& s : FormCaptions(w, kind)) {
                    // A title belongs to the window itself and so names no control, while the
                    // other targets need the name to find theirs. The unbraced else still pairs
                    // with this if, because the gtest macros guard against a dangling else.
                    if (s.Target == CaptionTarget::WindowTitle) EXPECT_TRUE(s.Control.empty());
                    else EXPECT_FALSE(s.Control.empty()) << w;
                }
    }
    // The loop never compares a text, so the claim that each one is found rests on no message box
    // having been recorded, together with the empty fault list above.
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(CaptionTableTest, EnglishCaptionsToTheLetter) {
    // An empty kind is not the same as kind 0: {} passes no kind at all, while 0 is a value of its
    // own.
    struct Case { const char* window; std::optional<int> kind; const char* key; const char* text; };
    // The texts are compared exactly, including the trailing space in LblLongPress_1 and the
    // doubled ampersand in FraCom, which Qt displays as a single one. Any change to a caption in
    // the table has to be repeated here.
    const Case cases[] = {
        {"FrmBrindel", {}, "MnuFileNewNew_0", "New MAGNORA"},
        {"FrmBrindel", {}, "MnuFileNewNew_4", "New TERRAX"},
        {"FrmBrindel", 0, "MnuEditOutputList_3", "Not connected"},
        {"FrmBrindel", {}, "MnuEditRooms", "Rooms (for PALVEX)"},
        {"FrmBrindel", {}, "View", "Hierarchic list"},
        {"FrmBrindel", {}, "Tlb.tip(2)", "Open..."},
        {"FrmBrindel", {}, "Tlb.tip(14)", "Hierarchic list"},
        {"FrmBrindel", {}, "Tlb.imagelist", "ImageList1"},
        {"FrmSelectAct", {}, "fraSelectA", "Select Action:"},
        {"FrmSelectAct", {}, "CmdNewSystem_3", "New QUILLA"},
        {"FrmOptions", 0, "caption", "Options"},
        {"FrmOptions", 0, "cmdOk", "Close"},
        {"FrmOptions", 0, "TabOption.tab(0)", "System setup"},
        {"FrmOptions", 0, "TabOption.tab(2)", "Sensor"},
        {"FrmOptions", 0, "FraUser_2", "Installer:"},
        {"FrmOptions", 0, "OptSystem_1", "BRAVOLT"},
        {"FrmOptions", 0, "LblLongPress_1", "Direct inputs: LONG press "},
        {"FrmOptions", 0, "ChkWorkday_6", "Sunday"},
        {"FrmOptions", 0, "ChkSummerAuto", "Automaticallly adjust clock for daylight saving changes"},
        {"FrmCom", {}, "FraCom", "Select Baudrate && Port:"},
        {"FrmCom", {}, "lblProgress", "Progress:"},
        {"FrmOutput", {}, "TabOut.tab(0)", "Option"},
        {"FrmOutput", {}, "fraName", "Name"},
        {"FrmDispmsg", {}, "fraName", "Function Name:"},
        {"FrmDispmsg", {}, "LblLine_1", "Line 1:"},
        {"FrmDispmsg", {}, "LblLine_2", "Line 2:"},
        {"FrmDispmsg", {}, "OptAlarm_1", "Message on interface:"},
        {"FrmGenMood", {}, "fraOutput.tab(2)", "Extra functions"},
        {"FrmGenMood", {}, "chkUncoupled_1", "Uncoupled"},
        {"FrmTouchDef", {}, "LblHeat", "Heat Relays:"},
        {"FrmTouchDef", {}, "LblCool", "Cool Relays:"},
        {"FrmTouchDef", {}, "LblAnalog", "Dimmer for analogue control:"},
        {"FrmTouchDef", {}, "LblPreviewType_1", "Long"},
        {"FrmTouchDef", {}, "CmdCopyFunction_1", "Copie"},
        {"FrmPrint", {}, "ChkFnc_54", "Messages and Alarmen"},
        {"FrmPrint", {}, "ChkFnc_15", "Flags"},
        {"FrmPrint", {}, "ChkInt_2", "Interface data"},
        {"FrmPrinting", {}, "caption", "Printing ..."},
        {"FrmPrinting", {}, "LblPrint", "Printing ... ..."},
        {"FrmKlokken", {}, "Tlb.button(8)", "Cont"},
        {"FrmKlokken", {}, "CmdAdd", "Action Add"},
        {"FrmKlokken", {}, "CmdTest", "Action Test On-Line"},
        {"FrmKlokken", {}, "mmuNieuw_4", "Special table"},
        {"FrmClkEdit", {}, "OptTabel_3", "Simu"},
        {"FrmClkEdit", {}, "LblFnc", "Type Function:"},
        {"FrmSelectClkAct", {}, "CmdNew_1", "Start with empty table"},
    };
    for (const auto& c : cases) {
        const auto m = Captions(c.window, c.kind);
        // The assertion ends the test with the window and key in its message; without it, at()
        // would throw on a missing key and say neither. Cases after the failing one are then not
        // run.
        ASSERT_TRUE(m.count(c.key)) << c.window << " " << c.key;
        EXPECT_EQ(m.at(c.key), c.text) << c.window << " " << c.key;
    }
    // Settings the table leaves alone.
    EXPECT_FALSE(Captions("FrmBrindel").count("caption"));
    EXPECT_FALSE(Captions("FrmBrindel").count("Tlb.tip(1)"));
    EXPECT_FALSE(Captions("FrmBrindel").count("Tlb.image(5)"));
    // The same key form is found for image 14, which shows that the absence of image 5 is not just
    // a misspelt key.
    EXPECT_TRUE(Captions("FrmBrindel").count("Tlb.image(14)"));
    EXPECT_FALSE(Captions("FrmKlokken").count("Tlb.button(7)"));
    EXPECT_FALSE(Captions("FrmKlokken").count("caption"));
}

// A kind can change a text, add a setting or leave one out. FrmName with kind 15 gets the title
// "Define Flags:", while with kind 3 it gets no title but still has its fraName text.
TEST_F(CaptionTableTest, VariantsByKind) {
    struct Case { const char* window; std::optional<int> kind; const char* key; const char* text; };  // text null: not set
    const Case cases[] = {
        {"FrmName", 15, "caption", "Define Flags:"},
        {"FrmName", 0, "caption", "Not connected"},
        {"FrmName", 3, "caption", nullptr},
        {"FrmName", {}, "caption", nullptr},
        {"FrmName", 3, "fraName", "Name:"},
        {"FrmRoom", 101, "caption", "Define Room (for PALVEX)"},
        {"FrmRoom", {}, "caption", nullptr},
        {"FrmList", 1, "caption", "List Outputs"},
        {"FrmList", 1, "fraListSelect", nullptr},
        {"FrmList", 2, "fraListSelect", "Select Interface:"},
        {"FrmList", 3, "caption", "List Functions"},
        {"FrmList", 3, "fraListSelect", "Select Function:"},
        {"FrmList", 4, "caption", "List Rooms (for PALVEX)"},
        {"FrmList", 4, "fraListSelect", "Select:"},
        {"FrmList", 4, "LblState", "Niveau"},
        {"FrmList", 9, "caption", nullptr},
        {"FrmLocMood", 8, "chkToggle", "Toggle"},
        {"FrmLocMood", 9, "chkToggle", "Repeat"},
        {"FrmLocMood", 9, "caption", "Define TIMED LOCAL MOOD function"},
        {"FrmOneFunction", 11, "caption", "Define Transparant Function"},
        {"FrmOneFunction", 5, "caption", "Define Timed Function (staircase)"},
        {"FrmOneFunction", 12, "caption", "Define Motion Detector Function"},
        {"FrmOneFunction", 12, "CmdEdit", "Edit"},
        {"FrmTwoFunction", 7, "LblCond", "Setting"},
        {"FrmTwoFunction", 7, "fraOutput_1", "Select Light:"},
        {"FrmTwoFunction", 6, "LblCond", nullptr},
        {"FrmTwoFunction", 6, "fraOutput_2", "Select Power:"},
        {"FrmTwoFunction", 4, "fraOutput_1", "Select 'THEN'"},
        {"FrmTwoFunction", 4, "fraOutput_2", "Select 'ELSE'"},
        {"FrmTwoFunction", 4, "LblCond", "If condition (true)"},
        {"FrmTwoFunction", 3, "caption", "Define 'Processing Function'"},
        {"FrmTwoFunction", 3, "fraOutput_1", "Select Function to be monitored"},
        {"FrmTwoFunction", 3, "LblCond", "Effect after activation"},
        {"FrmTwoFunction", 3, "CmdEdit_2", "Edit"},
    };
    for (const auto& c : cases) {
        const auto m = Captions(c.window, c.kind);
        // Not set means the key is missing altogether. A setting with an empty text would still be
        // in the map and would fail here.
        if (!c.text) {
            EXPECT_FALSE(m.count(c.key)) << c.window << " " << c.key;
        } else {
            ASSERT_TRUE(m.count(c.key)) << c.window << " " << c.key;
            EXPECT_EQ(m.at(c.key), c.text) << c.window << " " << c.key;
        }
    }
}

TEST_F(CaptionTableTest, ModelAndKindNamesAreReadAsTheyStand) {
    // Blanking the shared tables shows that FormCaptions reads them on each call and keeps no
    // copy: the prefix "New " remains with nothing after it, and ChkFnc_5 is still set, but to an
    // empty text.
    ModelNames.fill("");
    KindNames.fill("");
    EXPECT_EQ(Captions("FrmBrindel").at("MnuFileNewNew_1"), "New ");
    EXPECT_EQ(Captions("FrmPrint").at("ChkFnc_5"), "");
    // Refills both tables, so the same two lookups give the full names again.
    ApplyLanguage(TableMode{});
    EXPECT_EQ(Captions("FrmBrindel").at("MnuFileNewNew_1"), "New BRAVOLT");
    EXPECT_EQ(Captions("FrmPrint").at("ChkFnc_5"), "Timed function");
}

TEST_F(CaptionTableTest, CaptionsFollowTheLanguage) {
    // Only the offset changes here, without ApplyLanguage, so the test keeps to captions whose
    // expected value comes from GetText.
    SetLanguageOffset(10000);
    EXPECT_EQ(Captions("FrmOptions", 0).at("cmdOk"), GetText(37));
    // Both sides are read at the same offset, so this checks which text numbers are joined and
    // how, not the wording. The title is two texts with a space between them; for kind 3 the
    // English result is "List Functions".
    EXPECT_EQ(Captions("FrmList", 3).at("caption"), GetText(560) + " " + GetText(204));
    EXPECT_EQ(Captions("FrmTouchDef").at("LblHeat"), GetText(715) + " " + GetText(210) + ":");
}
