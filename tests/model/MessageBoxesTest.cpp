/*
 * Runs the message box functions against a recording prompter and compares the requests they make
 * and the answers they return. The fixture installs the recorder for the length of one test; a box
 * is answered from the Answers queue or, when that is empty, by its default button. Boxes keeps
 * growing from call to call, so the table test clears it before each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/MessageBoxes.h"
#include "model/Prompter.h"
#include "model/Strings.h"

using namespace zeb;

namespace {

class MessageBoxesTest : public ::testing::Test {
protected:
    // The language offset outlives the test object, so a test that changes it would otherwise
    // change the texts seen by the next one.
    void TearDown() override { SetLanguageOffset(0); }
    RecordingPrompter rec;
    // Must stay below rec: members are destroyed in reverse order, so the recorder is still alive
    // while scope ends.
    ScopedPrompter scope{rec};
};

}  // namespace

TEST_F(MessageBoxesTest, EachBoxHasItsTextButtonsDefaultIconAndTitle) {
    const std::string systems = "MORVANIX Domotic systems";
    struct Case {
        // A stored call lets functions with and without an argument share one loop. The answer of
        // the Ask functions is dropped here.
        std::function<void()> show;
        std::string text;
        BoxButtons buttons;
        // Counts from 1, so 2 with YesNo is the No button.
        int defaultButton;
        BoxIcon icon;
        std::string title;
    };
    // Texts are compared to the letter, including the \n\r order and the singular "system" in the
    // title of AskSaveChanges. An empty file name leaves both blanks around it.
    const Case cases[] = {
        {[] { AskDataLost(); }, "Data will be lost!\n\rContinue?", BoxButtons::YesNo, 2, BoxIcon::Warning, systems},
        {[] { AskSaveChanges("/home/u/QUILLA.VOZ"); }, "File /home/u/QUILLA.VOZ is changed!\n\rSave now?",
         BoxButtons::YesNoCancel, 1, BoxIcon::Question, "MORVANIX Domotic system"},
        {[] { AskSaveChanges(""); }, "File  is changed!\n\rSave now?", BoxButtons::YesNoCancel, 1, BoxIcon::Question,
         "MORVANIX Domotic system"},
        {[] { MsgWrongVersion(); }, "Wrong version", BoxButtons::Ok, 1, BoxIcon::Critical, systems},
        {[] { MsgOldVersion(); }, "Old version, use V2.32 or V2.15 for conversion", BoxButtons::Ok, 1,
         BoxIcon::Critical, systems},
        {[] { MsgFileConverted("BRINDEL"); },
         "File is from an earlier BRINDEL version and will be converted!\n\r"
         "(The file will no longer be usable by earlier BRINDEL version!)",
         BoxButtons::OkCancel, 1, BoxIcon::Warning, systems},
        {[] { MsgNoConfigFile(); }, "No BRINDEL file!", BoxButtons::Ok, 1, BoxIcon::Critical, systems},
        {[] { MsgSelectItem(); }, "Select an item!", BoxButtons::Ok, 1, BoxIcon::Critical, systems},
        {[] { MsgEnterName(); }, "Enter a name!", BoxButtons::Ok, 1, BoxIcon::Critical, systems},
        {[] { MsgSelectOtherPort(); }, "Select other communication port", BoxButtons::Ok, 1, BoxIcon::Critical,
         systems},
    };
    for (const auto& c : cases) {
        rec.Boxes.clear();
        c.show();
        // Ends the test before Boxes[0] is read when no box was shown.
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.text;
        const BoxRequest& b = rec.Boxes[0];
        EXPECT_EQ(b.Text, c.text);
        EXPECT_EQ(b.Buttons, c.buttons) << c.text;
        EXPECT_EQ(b.DefaultButton, c.defaultButton) << c.text;
        EXPECT_EQ(b.Icon, c.icon) << c.text;
        EXPECT_EQ(b.Title, c.title) << c.text;
    }
}

TEST_F(MessageBoxesTest, AnswersArePassedOnAndEnterTakesTheDefault) {
    EXPECT_EQ(AskDataLost(), BoxAnswer::No);  // the default button
    EXPECT_EQ(AskSaveChanges("x.voz"), BoxAnswer::Yes);
    // Taken in order: the first call gets Yes and the second Cancel, each differing from the
    // default seen above.
    rec.Answers = {BoxAnswer::Yes, BoxAnswer::Cancel};
    EXPECT_EQ(AskDataLost(), BoxAnswer::Yes);
    EXPECT_EQ(AskSaveChanges("x.voz"), BoxAnswer::Cancel);
}

TEST_F(MessageBoxesTest, FileConvertedOnlyInTheConfigurationProgram) {
    MsgFileConverted("HOURVANE");
    MsgFileConverted("BRINDE");
    MsgFileConverted("");
    EXPECT_TRUE(rec.Boxes.empty());
    rec.Answers = {BoxAnswer::Cancel};
    // The whole program name must be there: one letter short, as above, shows no box, while extra
    // characters after it do no harm.
    MsgFileConverted("BRINDEL263");
    EXPECT_EQ(rec.Boxes.size(), 1u);
}

TEST_F(MessageBoxesTest, TextsFollowTheLanguageTitlesDoNot) {
    SetLanguageOffset(20000);
    AskDataLost();
    AskSaveChanges("a.voz");
    ASSERT_EQ(rec.Boxes.size(), 2u);
    // The expected text is joined from the same numbered strings, so a reworded translation
    // doesn't break the test.
    EXPECT_EQ(rec.Boxes[0].Text, GetText(901) + "\n\r" + GetText(902));
    EXPECT_EQ(rec.Boxes[0].Title, "MORVANIX Domotic systems");
    EXPECT_EQ(rec.Boxes[1].Text, GetText(600) + " a.voz " + GetText(907) + "\n\r" + GetText(908));
    EXPECT_EQ(rec.Boxes[1].Title, "MORVANIX Domotic system");
}
