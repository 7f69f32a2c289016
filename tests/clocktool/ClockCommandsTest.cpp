// The commands of the clock tool's main window, driven through a recorded view (no window): the state
// each leaves behind (ClockModified, ClkFileName, the table) as one table of cases, and the file-name and
// question texts.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>

#include "clocktool/ClockCommands.h"
#include "clocktool/ClockDates.h"
#include "clocktool/ClockFile.h"
#include "configfile/ConfigFile.h"
#include "model/Installation.h"
#include "model/ModelSetup.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "tests/support/ConfigFixtures.h"

using namespace zeb;
using namespace std::chrono;
using zeb::testing::ReadFileBytes;
using zeb::testing::ScratchFolder;
using zeb::testing::WriteFileBytes;

namespace {

// The main window as the commands see it: answers the dialogs from queues and notes what was asked.
class RecordedView : public ClockToolView {
public:
    // An empty queue answers like a dialog closed with Cancel, so a case that queues nothing gets
    // std::nullopt from each file dialog it opens.
    std::deque<std::optional<std::string>> OpenAnswers, SaveAnswers, ConfigAnswers;
    // Holds the name that each Save As dialog was opened with, so its size also tells how often
    // that dialog was shown.
    std::vector<std::string> SavePresets;
    // The editor accepts and the transfer fails unless a case replaces these. A case about Cancel
    // in the editor or about a completed receive must therefore set its own function.
    std::function<bool(int action)> Editor = [](int) { return true; };
    std::function<bool(bool receive)> Transfer = [](bool) { return false; };
    int Redraws = 0, DayBands = 0, Scrolls = 0, Selects = 0, Refreshes = 0, Clears = 0;
    // The action numbers in the order of the calls. The cases below see 1 from AddLine and 3 from
    // EditLine, and an empty vector means the editor was never opened.
    std::vector<int> EditorActions;

    std::optional<std::string> ChooseClockFileToOpen() override { return Next(OpenAnswers); }
    std::optional<std::string> ChooseClockFileToSave(const std::string& preset) override {
        SavePresets.push_back(preset);
        return Next(SaveAnswers);
    }
    std::optional<std::string> ChooseConfigFile() override { return Next(ConfigAnswers); }
    void RedrawWeek() override { ++Redraws; }
    void SetDayBands() override { ++DayBands; }
    void ScrollToLine(int) override { ++Scrolls; }
    void SelectLine(int) override { ++Selects; }
    void RefreshSelection() override { ++Refreshes; }
    void ClearSelection() override { ++Clears; }
    bool EditClockLine(int action) override {
        EditorActions.push_back(action);
        return Editor(action);
    }
    bool TransferClocks(bool receive) override { return Transfer(receive); }

private:
    // Takes the queue by reference because the answer is used up. The front is copied before
    // pop_front, which destroys the element. A queued std::nullopt and an empty queue look the
    // same to the caller.
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& q) {
        if (q.empty()) return std::nullopt;
        auto v = q.front();
        q.pop_front();
        return v;
    }
};

// Builds a line that counts as used as long as kind is not 0. The date is a real one, 04.03.24 at
// hour 8, because opening a file and normalising the dates both free lines that name no moment.
// Cases that need such a line overwrite single fields afterwards.
ClockLine UsedLine(int kind, int number, int level) {
    ClockLine l;
    l.Kind = static_cast<std::uint8_t>(kind);
    l.Number = static_cast<std::uint8_t>(number);
    l.Level = static_cast<std::uint8_t>(level);
    l.Hour = 8;
    l.Day = 4;
    l.Month = 3;
    l.Year = 24;
    l.Table = 0;
    l.RepeatKind = 3;
    l.RepeatCount = 1;
    return l;
}

// Members are built in the order of their declaration and destroyed in reverse. The prompter must
// come before the scope that is given it, and the commands come last because their constructor
// takes data, inst, app and view.
struct CommandsFixture {
    explicit CommandsFixture(int model = 3) : scope(prompter), commands(data, inst, app, view) {
        // The language offset lives outside the fixture, so it is set again for each one. The
        // English texts compared below depend on the value 0.
        SetLanguageOffset(0);
        app.ProgramName = "HOURVANE";
        // Model 3 gives the 50 clock lines that several cases count on. A negative model skips the
        // call and leaves the installation as its constructor made it.
        if (model >= 0) SetModel(inst, static_cast<std::uint8_t>(model));
        // Must be set before FileNew below, which derives the clock file name from it: house.voz
        // in the scratch folder gives house.clk in the same folder.
        app.ConfigFileName = folder.Path("house.voz");
        // A fixed moment, Wednesday 13 March 2024 at 15:42, so that expected dates can be written
        // down as numbers. The Add case relies on it for hour 15 and Monday the 11th.
        commands.Now = [] { return local_days{year{2024} / 3 / 13} + hours{15} + minutes{42}; };
        // Starts each case from the state the New command leaves. The table is not modified yet,
        // so no question is asked here, and the box counts in the cases begin at zero.
        commands.FileNew();
    }
    RecordingPrompter prompter;
    ScopedPrompter scope;
    ScratchFolder folder{"clockcommands"};
    Installation inst;
    AppStateRec app;
    ClockData data;
    RecordedView view;
    ClockCommands commands;
};

// One row of the state table: a start, the answers of the boxes, the command and what must hold after it.
struct CommandCase {
    const char* Name;
    // May be nullptr when the fixture's own state is the start. Command and Check are called
    // without a test and must be given.
    std::function<void(CommandsFixture&)> Setup;
    // Used up in the order the boxes appear. Give exactly as many as the command asks for, since
    // the loop reports an answer left over.
    std::vector<BoxAnswer> Answers;
    std::function<void(CommandsFixture&)> Command;
    // Runs after the command on the same fixture, so it sees the table, the recorded boxes and the
    // view's counters together.
    std::function<void(CommandsFixture&)> Check;
};

}  // namespace

TEST(ClockCommands, StateTable) {
    const CommandCase cases[] = {
        {"New with No: table emptied, Save stays enabled",
         [](CommandsFixture& f) {
             f.data.ClockTable[2] = UsedLine(1, 4, 255);
             f.data.ClockState.ClockModified = true;
         },
         {BoxAnswer::No}, [](CommandsFixture& f) { f.commands.FileNew(); },
         [](CommandsFixture& f) {
             EXPECT_FALSE(f.data.ClockTable[2].IsUsed());
             // The No answer empties the table but does not clear the flag: it was true before the
             // command and stays true.
             EXPECT_TRUE(f.data.ClockState.ClockModified);
             EXPECT_EQ(f.data.ClockState.ClkFileName, f.folder.Path("house.clk"));
             EXPECT_EQ(f.data.ClockState.ClkFormatFlag, 1);
             ASSERT_EQ(f.prompter.Boxes.size(), 1u);
             // The question shows only house.clk although ClkFileName holds the whole path. The
             // request builder prints what it is given, as SaveQuestionShowsTheNameAsStored shows,
             // so the command shortens the name first.
             EXPECT_EQ(f.prompter.Boxes[0].Text, "File house.clk is changed!\n\rSave now?");
         }},
        {"New with Yes and a failing save: the table stays",
         [](CommandsFixture& f) {
             f.data.ClockTable[2] = UsedLine(1, 4, 255);
             f.data.ClockState.ClockModified = true;
             // The folders in this path are not created, so the save behind the Yes answer cannot
             // write its file. New must then stop before it empties the table, or the unsaved
             // lines would be lost.
             f.data.ClockState.ClkFileName = f.folder.Path("no/such/folder/week.clk");
         },
         {BoxAnswer::Yes}, [](CommandsFixture& f) { f.commands.FileNew(); },
         [](CommandsFixture& f) {
             EXPECT_TRUE(f.data.ClockTable[2].IsUsed());
             EXPECT_TRUE(f.data.ClockState.ClockModified);
             ASSERT_EQ(f.prompter.Boxes.size(), 2u);  // the question, then the file error
             EXPECT_EQ(f.prompter.Boxes[1].Icon, BoxIcon::Critical);
             EXPECT_EQ(f.prompter.Boxes[1].Title, "MORVANIX Domotic systems");
         }},
        {"New with Cancel does nothing",
         [](CommandsFixture& f) {
             f.data.ClockTable[2] = UsedLine(1, 4, 255);
             f.data.ClockState.ClockModified = true;
             // A name that New would replace by the one derived from house.voz. If Cancel did not
             // end the command early, the check below would find house.clk instead.
             f.data.ClockState.ClkFileName = "other.clk";
         },
         {BoxAnswer::Cancel}, [](CommandsFixture& f) { f.commands.FileNew(); },
         [](CommandsFixture& f) {
             EXPECT_TRUE(f.data.ClockTable[2].IsUsed());
             EXPECT_EQ(f.data.ClockState.ClkFileName, "other.clk");
         }},
        {"Open with Cancel in the dialog changes nothing",
         [](CommandsFixture& f) {
             f.data.ClockTable[5] = UsedLine(2, 1, 128);
             f.data.ClockState.ClockModified = true;
             // The No in this row answers the save question, which comes before the file dialog.
             // This entry is the Cancel in the dialog itself.
             f.view.OpenAnswers.push_back(std::nullopt);
         },
         {BoxAnswer::No}, [](CommandsFixture& f) { f.commands.FileOpenClock(); },
         [](CommandsFixture& f) {
             EXPECT_TRUE(f.data.ClockTable[5].IsUsed());
             // Answering No does not clear the flag. After the cancelled dialog the unsaved lines
             // are still in the table, so they must still count as modified.
             EXPECT_TRUE(f.data.ClockState.ClockModified);
             EXPECT_EQ(f.data.ClockState.ClkFileName, f.folder.Path("house.clk"));
             // The week is redrawn once even when the dialog was cancelled.
             EXPECT_EQ(f.view.Redraws, 1);
         }},
        {"Open of a clock file: the table from the file, not modified",
         [](CommandsFixture& f) {
             ClockLineArray lines{};
             lines[9] = UsedLine(1, 7, 0);
             WriteFileBytes(f.folder.Path("saved.clk"), ClockFileImage(lines, 1, 3));
             f.data.ClockState.ClockModified = true;
             f.view.OpenAnswers.push_back(f.folder.Path("saved.clk"));
         },
         {BoxAnswer::No}, [](CommandsFixture& f) { f.commands.FileOpenClock(); },
         [](CommandsFixture& f) {
             EXPECT_TRUE(f.data.ClockTable[9].IsUsed());
             // The flag was true before the command. After loading, the table equals the file, so
             // it has to drop to false.
             EXPECT_FALSE(f.data.ClockState.ClockModified);
             EXPECT_EQ(f.data.ClockState.ClkFileName, f.folder.Path("saved.clk"));
             // The name now comes from the opened file and no longer from the configuration file,
             // so it must not count as derived.
             EXPECT_FALSE(f.commands.ClockNameDerived());
         }},
        {"Open of a file with lines that name no moment: they leave the table, one box says how many",
         [](CommandsFixture& f) {
             ClockLineArray lines{};
             lines[1] = UsedLine(1, 1, 255);  // 31.02.27
             lines[1].Day = 31;
             lines[1].Month = 2;
             lines[1].Year = 27;
             lines[2] = UsedLine(1, 2, 255);  // 30:75
             lines[2].Hour = 30;
             lines[2].Minute = 75;
             lines[3] = UsedLine(1, 3, 255);  // 00.00.00
             lines[3].Day = lines[3].Month = lines[3].Year = 0;
             lines[4] = UsedLine(1, 4, 255);  // a sound line
             lines[5] = UsedLine(1, 5, 255);  // a Workday line carries no date of its own: 00.00.00 is kept
             lines[5].Table = 1;
             lines[5].Day = lines[5].Month = lines[5].Year = 0;
             lines[60] = lines[2];  // beyond the model's 50 lines: neither shown nor sent, kept as stored
             WriteFileBytes(f.folder.Path("damaged.clk"), ClockFileImage(lines, 1, 3));
             f.view.OpenAnswers.push_back(f.folder.Path("damaged.clk"));
         },
         {}, [](CommandsFixture& f) { f.commands.FileOpenClock(); },
         [](CommandsFixture& f) {
             ASSERT_EQ(f.prompter.Boxes.size(), 1u);
             EXPECT_EQ(f.prompter.Boxes[0].Text,
                       "Clock lines of this file that name a date or time that does not exist were removed from "
                       "the table: 3.");
             EXPECT_EQ(f.prompter.Boxes[0].Title, "HOURVANE");
             for (std::size_t i : {1u, 2u, 3u}) {
                 EXPECT_FALSE(f.data.ClockTable[i].IsUsed()) << i;
                 EXPECT_EQ(f.data.ClockTable[i].Number, i) << "only the kind is cleared";
             }
             // The impossible hour stays in the freed line, since nothing but Kind is written. The
             // cast makes a failure print a number and not a character.
             EXPECT_EQ(int(f.data.ClockTable[2].Hour), 30);
             EXPECT_TRUE(f.data.ClockTable[4].IsUsed());
             EXPECT_TRUE(f.data.ClockTable[5].IsUsed());
             EXPECT_TRUE(f.data.ClockTable[60].IsUsed());
             // The table no longer equals the file.
             EXPECT_TRUE(f.data.ClockState.ClockModified);
             EXPECT_EQ(f.data.ClockState.ClkFileName, f.folder.Path("damaged.clk"));
             // The notice speaks the program's language.
             SetLanguageOffset(10000);
             // The same sentence serves for one line and for several; only the number at its end
             // differs.
             EXPECT_EQ(ImpossibleLinesText(1),
                       "Klokregels van dit bestand met een datum of tijd die niet bestaat, zijn uit de tabel "
                       "verwijderd: 1.");
             // Put back because the offset is shared with what runs next. The check above is an
             // EXPECT, so this line is reached even when the text differs.
             SetLanguageOffset(0);
         }},
        {"Open of a foreign file: message, and table, name and modified state stay",
         [](CommandsFixture& f) {
             WriteFileBytes(f.folder.Path("letter.clk"), std::vector<std::uint8_t>(1308, 'x'));
             f.data.ClockTable[3] = UsedLine(1, 2, 255);
             f.data.ClockState.ClockModified = true;
             f.view.OpenAnswers.push_back(f.folder.Path("letter.clk"));
         },
         {BoxAnswer::No}, [](CommandsFixture& f) { f.commands.FileOpenClock(); },
         [](CommandsFixture& f) {
             // The first box is the save question, answered No, and the second is the refusal. The
             // file must be judged before table, name or flag is touched, or a refused file would
             // cost the user the unsaved lines.
             ASSERT_EQ(f.prompter.Boxes.size(), 2u);
             EXPECT_EQ(f.prompter.Boxes[1].Text, "NO ZEB Clock file!");
             EXPECT_TRUE(f.data.ClockTable[3].IsUsed());
             EXPECT_TRUE(f.data.ClockState.ClockModified);
             EXPECT_EQ(f.data.ClockState.ClkFileName, f.folder.Path("house.clk"));
         }},
        {"Add without a configuration file: the Dutch message and nothing else",
         [](CommandsFixture& f) { f.inst.ModelLimits.MaxClockLines = 0; }, {},
         [](CommandsFixture& f) { f.commands.AddLine(1); },
         [](CommandsFixture& f) {
             // A limit of 0 clock lines is how AddLine recognises that no configuration is loaded.
             // It then stops before the editor is opened or a line is filled.
             ASSERT_EQ(f.prompter.Boxes.size(), 1u);
             EXPECT_EQ(f.prompter.Boxes[0].Text, NoConfigLoadedText);
             EXPECT_EQ(f.prompter.Boxes[0].Icon, BoxIcon::None);
             EXPECT_EQ(f.prompter.Boxes[0].Title, "HOURVANE");
             EXPECT_TRUE(f.view.EditorActions.empty());
             EXPECT_FALSE(f.data.ClockState.ClockModified);
         }},
        {"Add with every line of the model in use: No more memory!",
         [](CommandsFixture& f) {
             // Fills indexes 0 to 49, all that model 3 allows. The table itself is longer, so the
             // search for a free line must end at the model's limit and not at the end of the
             // array.
             for (int i = 0; i < 50; ++i) f.data.ClockTable[static_cast<std::size_t>(i)] = UsedLine(1, 1, 255);
         },
         {}, [](CommandsFixture& f) { f.commands.AddLine(0); },
         [](CommandsFixture& f) {
             ASSERT_EQ(f.prompter.Boxes.size(), 1u);
             EXPECT_EQ(f.prompter.Boxes[0].Text, "No more memory!");
             // Index 50 is free but lies beyond the model's lines, so it must not be handed out.
             EXPECT_FALSE(f.data.ClockTable[50].IsUsed());
             EXPECT_TRUE(f.view.EditorActions.empty());
         }},
        {"Add: the first free line with the defaults, the editor with action 1, modified",
         [](CommandsFixture& f) {
             // Occupies index 0, which makes index 1 the first free line and 2 its number as a
             // selection.
             f.data.ClockTable[0] = UsedLine(1, 1, 255);
             // The checks sit inside the editor because they concern the moment it opens, before
             // the command goes on. The lambda refers to f, which owns the view that stores it, so
             // the reference stays valid.
             f.view.Editor = [&f](int) {
                 // What the editor is given: the new line selected, filled with the defaults.
                 EXPECT_EQ(f.data.SelectedLine, 2);
                 const ClockLine& l = f.data.ClockTable[1];
                 // With now at Wednesday 13.03.24 15:42 the new line gets 15:00 on Monday
                 // 11.03.24. Table 4 is the argument of AddLine, and repeat kind 3 with count 1
                 // means each day. The outer parentheses keep the commas in the braces from
                 // splitting the macro's arguments.
                 EXPECT_EQ((std::array<int, 11>{l.Kind, l.Number, l.Level, l.Hour, l.Minute, l.Day, l.Month, l.Year,
                                                l.Table, l.RepeatKind, l.RepeatCount}),
                           (std::array<int, 11>{1, 1, 255, 15, 0, 11, 3, 24, 4, 3, 1}));
                 return true;
             };
         },
         {}, [](CommandsFixture& f) { f.commands.AddLine(4); },
         [](CommandsFixture& f) {
             // The braces make a vector with the single element 1, so this checks both the action
             // number and that the editor was opened once.
             EXPECT_EQ(f.view.EditorActions, std::vector<int>{1});
             EXPECT_TRUE(f.data.ClockTable[1].IsUsed());
             EXPECT_TRUE(f.data.ClockState.ClockModified);
             EXPECT_EQ(f.view.Scrolls, 1);
             EXPECT_EQ(f.view.Selects, 1);
         }},
        {"Add, then Cancel in the editor: the line is free again and nothing is modified",
         [](CommandsFixture& f) { f.view.Editor = [](int) { return false; }; }, {},
         [](CommandsFixture& f) { f.commands.AddLine(1); },
         [](CommandsFixture& f) {
             // The line is filled before the editor opens, so Cancel has to free it again. The
             // selection, which pointed at it, goes back to 0.
             EXPECT_FALSE(f.data.ClockTable[0].IsUsed());
             EXPECT_FALSE(f.data.ClockState.ClockModified);
             EXPECT_EQ(f.data.SelectedLine, 0);
         }},
        {"Edit without a selection does nothing", nullptr, {}, [](CommandsFixture& f) { f.commands.EditLine(); },
         [](CommandsFixture& f) {
             // The row has no setup, so SelectedLine is still at its value without a selection and
             // EditLine returns before the editor is opened.
             EXPECT_TRUE(f.view.EditorActions.empty());
             EXPECT_FALSE(f.data.ClockState.ClockModified);
         }},
        {"Edit opens the editor with action 3 and marks the table modified, also after Cancel",
         [](CommandsFixture& f) {
             f.data.ClockTable[4] = UsedLine(1, 1, 255);
             // Selection 5 is table index 4, the line filled just above.
             f.data.SelectedLine = 5;
             f.view.Editor = [](int) { return false; };
         },
         {}, [](CommandsFixture& f) { f.commands.EditLine(); },
         [](CommandsFixture& f) {
             EXPECT_EQ(f.view.EditorActions, std::vector<int>{3});
             // The editor returned false here, yet the flag is set. Edit does not look at the
             // editor's answer for this, unlike Add, which leaves the flag alone after Cancel.
             EXPECT_TRUE(f.data.ClockState.ClockModified);
             EXPECT_EQ(f.view.Scrolls, 1);
             EXPECT_EQ(f.view.Selects, 1);
         }},
        {"Delete asks, Yes frees the line and marks the table modified",
         [](CommandsFixture& f) {
             f.data.ClockTable[4] = UsedLine(1, 1, 255);
             f.data.SelectedLine = 5;
         },
         {BoxAnswer::Yes}, [](CommandsFixture& f) { f.commands.DeleteLine(); },
         [](CommandsFixture& f) {
             ASSERT_EQ(f.prompter.Boxes.size(), 1u);
             const BoxRequest& q = f.prompter.Boxes[0];
             // rfind with position 0 can only match at the start, so this is a test for the
             // prefix. The description of the line between prefix and ending is not compared.
             EXPECT_EQ(q.Text.rfind("Mag On ", 0), 0u) << q.Text;
             // The ending is 19 characters long, counting its leading space. The number must
             // follow the text when that changes.
             EXPECT_EQ(q.Text.substr(q.Text.size() - 19), " verwijderd worden?");
             EXPECT_EQ(q.Buttons, BoxButtons::YesNo);
             // The second of the Yes and No buttons is the default, so confirming without choosing
             // does not delete the line.
             EXPECT_EQ(q.DefaultButton, 2);
             EXPECT_EQ(q.Icon, BoxIcon::None);
             EXPECT_FALSE(f.data.ClockTable[4].IsUsed());
             EXPECT_EQ(f.data.ClockTable[4].Number, 1);  // only the kind is cleared
             EXPECT_EQ(f.data.SelectedLine, 0);
             EXPECT_TRUE(f.data.ClockState.ClockModified);
         }},
        {"Delete answered No changes nothing",
         [](CommandsFixture& f) {
             f.data.ClockTable[4] = UsedLine(1, 1, 255);
             f.data.SelectedLine = 5;
         },
         {BoxAnswer::No}, [](CommandsFixture& f) { f.commands.DeleteLine(); },
         [](CommandsFixture& f) {
             EXPECT_TRUE(f.data.ClockTable[4].IsUsed());
             // With No the selection stays too, so the user can go on with the same line.
             EXPECT_EQ(f.data.SelectedLine, 5);
             EXPECT_FALSE(f.data.ClockState.ClockModified);
         }},
        {"Receive that replaced the table marks it modified; file name unchanged",
         [](CommandsFixture& f) { f.view.Transfer = [](bool receive) { return receive; }; }, {},
         [](CommandsFixture& f) { f.commands.Receive(); },
         [](CommandsFixture& f) {
             // The view's transfer returns its own argument and so succeeds only when called for
             // receiving. If Receive passed false, the flag would stay false.
             EXPECT_TRUE(f.data.ClockState.ClockModified);
             // Received lines do not come from a file, so the name stays and the flag tells that
             // the table differs from what is stored under it.
             EXPECT_EQ(f.data.ClockState.ClkFileName, f.folder.Path("house.clk"));
             EXPECT_EQ(f.view.Redraws, 1);
             EXPECT_EQ(f.view.Clears, 1);  // nothing of the old selection holds
         }},
        {"A failed or cancelled receive leaves the table unmodified", nullptr, {},
         [](CommandsFixture& f) { f.commands.Receive(); },
         [](CommandsFixture& f) {
             // The fixture's transfer returns false. The table was not replaced, so the flag stays
             // down and the selection still holds.
             EXPECT_FALSE(f.data.ClockState.ClockModified);
             EXPECT_EQ(f.view.Clears, 0);
         }},
        {"Send redraws the week and shows the panel's rows as the table now is", nullptr, {},
         [](CommandsFixture& f) { f.commands.Send(); },
         [](CommandsFixture& f) {
             // The transfer returns false here as well, so both updates happen whatever the
             // outcome of the send.
             EXPECT_EQ(f.view.Redraws, 1);
             EXPECT_EQ(f.view.Refreshes, 1);
         }},
        {"Read configuration file: no question, lines and modified state stay, name and lines in use follow",
         [](CommandsFixture& f) {
             // Model 0 allows 100 clock lines against the 50 of model 3, which makes the change of
             // the limit visible after the file is read.
             Installation other = zeb::testing::MakeEmptyInstallation(0);
             WriteFileBytes(f.folder.Path("villa.voz"), EncodeInstallationFile(other));
             // Index 70 lies beyond the 50 lines of the present model but within the 100 of the
             // new one. The line must survive the change and comes into use with it.
             f.data.ClockTable[70] = UsedLine(1, 1, 255);
             f.data.ClockState.ClockModified = true;
             f.view.ConfigAnswers.push_back(f.folder.Path("villa.voz"));
         },
         {}, [](CommandsFixture& f) { f.commands.FileOpenConfig(); },
         [](CommandsFixture& f) {
             // The table is modified, yet no question is due, because reading a configuration
             // keeps the clock lines and so loses nothing.
             EXPECT_TRUE(f.prompter.Boxes.empty());
             EXPECT_EQ(f.app.ConfigFileName, f.folder.Path("villa.voz"));
             // The clock file name is derived anew from villa.voz, in the folder of that file.
             EXPECT_EQ(f.data.ClockState.ClkFileName, f.folder.Path("villa.clk"));
             EXPECT_EQ(f.inst.ModelLimits.MaxClockLines, 100);
             EXPECT_TRUE(f.data.ClockTable[70].IsUsed());
             EXPECT_TRUE(f.data.ClockState.ClockModified);
             EXPECT_EQ(f.view.DayBands, 1);
         }},
        {"Read configuration file cancelled: nothing changes",
         [](CommandsFixture& f) { f.view.ConfigAnswers.push_back(std::nullopt); }, {},
         [](CommandsFixture& f) { f.commands.FileOpenConfig(); },
         [](CommandsFixture& f) {
             EXPECT_EQ(f.app.ConfigFileName, f.folder.Path("house.voz"));
             EXPECT_EQ(f.data.ClockState.ClkFileName, f.folder.Path("house.clk"));
         }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own fixture, so no table, file name or recorded box carries over to
        // the next.
        CommandsFixture f;
        // FileNew in the fixture's constructor has already used the view, so its counters are set
        // back to zero. This must come before Setup, which queues answers and replaces Editor or
        // Transfer. Assigning in place keeps the object that the commands were given.
        f.view = RecordedView{};
        if (c.Setup) c.Setup(f);
        for (BoxAnswer a : c.Answers) f.prompter.Answers.push_back(a);
        c.Command(f);
        // A failing ASSERT leaves only the Check lambda. The test for unused answers and the
        // remaining cases still run.
        c.Check(f);
        EXPECT_TRUE(f.prompter.Answers.empty()) << "a scripted answer was not asked for";
    }
}

TEST(ClockCommands, SaveAfterNewNeverOverwritesAnExistingFile) {
    CommandsFixture f;
    const std::string previousDir = std::filesystem::current_path().string();
    // The working folder differs from the configuration file's folder in the last part of this
    // test, which shows which of the two a derived name uses. The setting holds for the whole
    // process, so the old folder is kept for the end.
    std::filesystem::current_path(f.folder.Path());
    // A short content that no saved clock file can equal, so that any write to house.clk would
    // show.
    const std::vector<std::uint8_t> keep = {'k', 'e', 'e', 'p'};
    WriteFileBytes(f.folder.Path("house.clk"), keep);
    f.data.ClockTable[0] = UsedLine(1, 1, 255);
    f.data.ClockState.ClockModified = true;

    // The derived name exists already: Save offers Save As, preset with that name; cancelling writes nothing.
    f.view.SaveAnswers.push_back(std::nullopt);
    // A cancelled Save As counts as a save that did not happen: the result is false, and the flag
    // below stays set.
    EXPECT_FALSE(f.commands.FileSave());
    EXPECT_EQ(f.view.SavePresets, std::vector<std::string>{f.folder.Path("house.clk")});
    EXPECT_EQ(ReadFileBytes(f.folder.Path("house.clk")), keep);
    EXPECT_TRUE(f.data.ClockState.ClockModified);

    // A chosen name is written; from then on Save writes there without asking.
    f.view.SaveAnswers.push_back(f.folder.Path("week.clk"));
    EXPECT_TRUE(f.commands.FileSave());
    EXPECT_FALSE(f.data.ClockState.ClockModified);
    EXPECT_EQ(ReadFileBytes(f.folder.Path("week.clk")).size(), ClockFileSize);
    // Set again so that there is something to save. No answer is queued, so if Save opened the
    // dialog now it would get Cancel and return false.
    f.data.ClockState.ClockModified = true;
    EXPECT_TRUE(f.commands.FileSave());
    // Two dialogs so far: the cancelled one and the one that chose week.clk. The last Save added
    // none although week.clk exists by then, because the user had chosen that name.
    EXPECT_EQ(f.view.SavePresets.size(), 2u);

    // A derived name whose file does not exist yet is written directly, beside the configuration file and
    // not in the working folder.
    std::filesystem::create_directory(f.folder.Path("elsewhere"));
    // FileNew must follow this change, since it is what turns the new configuration name into the
    // clock file name and makes that name a derived one again.
    f.app.ConfigFileName = f.folder.Path("elsewhere/cottage.voz");
    f.commands.FileNew();
    f.data.ClockState.ClockModified = true;
    EXPECT_TRUE(f.commands.FileSave());
    EXPECT_EQ(f.view.SavePresets.size(), 2u);
    EXPECT_EQ(ReadFileBytes(f.folder.Path("elsewhere/cottage.clk")).size(), ClockFileSize);
    EXPECT_FALSE(std::filesystem::exists(f.folder.Path("cottage.clk")));
    // Put back before f and its scratch folder go out of scope, so that the process does not stay
    // in a folder that belongs to this test.
    std::filesystem::current_path(previousDir);
}

TEST(ClockCommands, ClockFileNameFromTheConfigurationFile) {
    // The folder is dropped at either kind of slash and only the last extension is replaced, so
    // house.old.voz keeps its .old. The dot in /plans.v2/house belongs to the folder and is no
    // extension. An empty name stays empty and does not become .clk.
    const std::pair<const char*, const char*> cases[] = {
        {"house.voz", "house.clk"},
        {"/home/installer/plans/house.voz", "house.clk"},
        {"C:\\plans\\house.voz", "house.clk"},
        {"/plans.v2/house", "house.clk"},
        {"/plans/house.old.voz", "house.old.clk"},
        {"", ""},
    };
    for (const auto& [config, clk] : cases) EXPECT_EQ(ClockFileNameFromConfig(config), clk) << config;
    // Beside the configuration file: a folder given with it is kept, else the working folder's is taken.
    const std::string here = std::filesystem::current_path().string();
    // Here the folder is kept and made absolute: plans/house becomes the working folder followed
    // by /plans/house.clk. A step up is folded away, so /home/installer/plans/../house.voz gives
    // /home/installer/house.clk. Without a configuration name there is no clock name either.
    const std::pair<std::string, std::string> beside[] = {
        {"/home/installer/plans/house.voz", "/home/installer/plans/house.clk"},
        {"/home/installer/plans/../house.voz", "/home/installer/house.clk"},
        {"house.voz", here + "/house.clk"},
        {"plans/house", here + "/plans/house.clk"},
        {"", ""},
    };
    for (const auto& [config, clk] : beside) EXPECT_EQ(ClockFileBesideConfig(config), clk) << config;
    EXPECT_EQ(FileNameOfPath("/home/installer/house.voz"), "house.voz");
    // The backslash separates folders on every platform, not just on Windows, because the name may
    // come from a file path written there.
    EXPECT_EQ(FileNameOfPath("C:\\plans\\house.voz"), "house.voz");
    EXPECT_EQ(FileNameOfPath("house.voz"), "house.voz");
}

TEST(ClockCommands, SaveQuestionShowsTheNameAsStored) {
    SetLanguageOffset(0);
    // The request prints the name exactly as passed, folder included. A caller that wants the bare
    // file name must shorten it before the call.
    const BoxRequest q = AskSaveClockChangesRequest("/home/installer/week.clk");
    EXPECT_EQ(q.Text, "File /home/installer/week.clk is changed!\n\rSave now?");
    EXPECT_EQ(q.Title, "MORVANIX Domotic system");
    // Three buttons because the commands tell three answers apart: save first, go on without
    // saving, or leave everything as it is.
    EXPECT_EQ(q.Buttons, BoxButtons::YesNoCancel);
    EXPECT_EQ(q.Icon, BoxIcon::Question);
}
