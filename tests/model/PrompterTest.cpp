/*
 * Checks how boxes are answered without a user: DefaultAnswer turns the default button, counted
 * from 1, into an answer, and RecordingPrompter uses up its queued answers before falling back to
 * that default, noting requests and beeps.
 */
#include <gtest/gtest.h>

#include "model/Prompter.h"

using namespace zeb;

TEST(Prompter, DefaultAnswerFollowsTheDefaultButton) {
    struct Case { BoxButtons buttons; int def; BoxAnswer expected; };
    const Case cases[] = {
        {BoxButtons::Ok, 1, BoxAnswer::Ok},
        {BoxButtons::OkCancel, 2, BoxAnswer::Cancel},
        {BoxButtons::YesNo, 2, BoxAnswer::No},
        {BoxButtons::YesNoCancel, 1, BoxAnswer::Yes},
        {BoxButtons::YesNoCancel, 3, BoxAnswer::Cancel},
        {BoxButtons::YesNo, 7, BoxAnswer::Yes},  // out of range: first button
    };
    for (const auto& c : cases) {
        BoxRequest r;
        r.Buttons = c.buttons;
        r.DefaultButton = c.def;
        EXPECT_EQ(DefaultAnswer(r), c.expected);
    }
}

TEST(Prompter, RecordingPrompterNotesBoxesAndAnswersFromItsQueue) {
    RecordingPrompter rec;
    ScopedPrompter scope(rec);
    rec.Answers.push_back(BoxAnswer::No);
    // Filled by position: title, text, buttons, icon, default button.
    BoxRequest r{"MORVANIX Domotic systems", "Save?", BoxButtons::YesNoCancel, BoxIcon::Question, 1};
    EXPECT_EQ(CurrentPrompter().Show(r), BoxAnswer::No);
    // The queue is empty by now, so button 1 of YesNoCancel answers.
    EXPECT_EQ(CurrentPrompter().Show(r), BoxAnswer::Yes);
    CurrentPrompter().Beep();
    ASSERT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(rec.Boxes[0].Text, "Save?");
    EXPECT_EQ(rec.Beeps, 1);
}
