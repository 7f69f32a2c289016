#pragma once
// The commands of the clock tool's main window on the clock table: New, Open, Save, Save As, reading a
// configuration file, adding, editing and deleting a line, receiving and sending, and the save question
// that New, Open and closing ask. The window only shows and forwards: everything it must do on screen
// (file dialogs, the week view, the clock line editor, the transfer dialog) goes through ClockToolView,
// and every box through the prompter, so a table-driven test runs the commands without a window.
//
// Where this differs from the tool as it always behaved:
// - Delete and a completed Receive mark the table modified, so closing afterwards asks to save.
// - After New, after reading a configuration file and at start, the clock file is named after the
//   configuration file and lies beside it: its folder is fixed when the name is made, so neither a dialog
//   that moved the working folder afterwards (a refused Open, a failed Save As) nor the settings' Path
//   carries it elsewhere. The caption and the save question show that name alone. A Save under that name
//   never overwrites an existing file without asking: it offers Save As (whose dialog asks before
//   replacing).
// - Save and Save As take the chosen name only once the file is written whole: after a failed write the
//   name, the caption and every file stay as they were, and the message names the file and says so.
// - Open of a file that is not a clock file (or is damaged or unreadable) changes nothing: the table, the
//   file name and the modified state stay, so a later Save never writes over the foreign file.
// - Open frees the lines of the file that name a date or time that does not exist, says how many, and
//   leaves the table modified then.
// - Cancel in the clock line editor of a new line frees the line and leaves the table unmodified.
// - After Add and after Edit the line added or edited is the selected one, also when its own marker is not
//   in the shown week (a hit at that marker's place could find another line, or none); the other lines at
//   the place where it shows stay in the detail panel.
// - File names work with both separators ("/" and "\").

#include <functional>
#include <optional>
#include <string>

#include "clocktool/ClockTable.h"
#include "model/Prompter.h"

namespace zeb {

struct Installation;
struct AppStateRec;

// What the commands need of the main window.
class ClockToolView {
public:
    virtual ~ClockToolView() = default;
    // File dialogs; nothing when the user cancelled.
    virtual std::optional<std::string> ChooseClockFileToOpen() = 0;
    virtual std::optional<std::string> ChooseClockFileToSave(const std::string& preset) = 0;
    virtual std::optional<std::string> ChooseConfigFile() = 0;
    // The week view: full redraw; the day bands from the installation's workdays; scroll to the week of a
    // line's reference date (and redraw); select line index, just added or edited, with the lines at the
    // place where it shows (ClockWeek::SelectLine); show the detail panel's rows again with the table as
    // it is now (rows of freed lines dropped, the selection kept while its line is listed); clear the
    // selection and the detail panel.
    virtual void RedrawWeek() = 0;
    virtual void SetDayBands() = 0;
    virtual void ScrollToLine(int index) = 0;
    virtual void SelectLine(int index) = 0;
    virtual void RefreshSelection() = 0;
    virtual void ClearSelection() = 0;
    // The program's language changed (a configuration file of another language was loaded): captions,
    // name tables and every text shown follow it.
    virtual void LanguageChanged() {}
    // The clock line editor on the selected line, modally; action 1 new line, 3 edit. True on OK.
    virtual bool EditClockLine(int action) = 0;
    // The clock transfer dialog, modally; true when the table was received from the central unit.
    virtual bool TransferClocks(bool receive) = 0;
    // The pointer while a command works.
    virtual void SetBusyPointer(bool busy) { (void)busy; }
};

// The name of the clock file that belongs to a configuration file: its name without folder and extension
// followed by ".clk" ("house.voz" and "C:\plans\house.voz" give "house.clk"; "house" gives "house.clk");
// empty for an empty name.
std::string ClockFileNameFromConfig(const std::string& configFileName);
// That name in the configuration file's folder, made absolute (a configuration file named without a folder,
// or with a relative one, is taken from the working folder of this moment); empty for an empty name.
std::string ClockFileBesideConfig(const std::string& configFileName);
// The part of a path after its last "/" or "\" (the whole path when it has neither).
std::string FileNameOfPath(const std::string& path);

// The fixed texts of the commands.
inline constexpr const char* NoConfigLoadedText =
    "Geen BRINDEL '.VOZ' bestand ingeladen, u dient dit eerst te doen!";
inline constexpr const char* NoMoreMemoryText = "No more memory!";
// The notice of Open when lines of the file named a date or time that does not exist (31.02, 30:75) and
// were removed from the table.
std::string ImpossibleLinesText(int count);

// "File <name> is changed!" / "Save now?" with Yes, No and Cancel (Yes by default), question icon.
BoxRequest AskSaveClockChangesRequest(const std::string& clkFileName);
BoxAnswer AskSaveClockChanges(const std::string& clkFileName);
// "Mag <level> <element> verwijderd worden?" with Yes and No (No by default), no icon.
BoxRequest DeleteLineQuestion(const Installation& inst, const ClockLine& line);

class ClockCommands {
public:
    ClockCommands(ClockData& data, Installation& inst, AppStateRec& app, ClockToolView& view);

    // The PC's local time (tests fix it).
    std::function<ClockDateTime()> Now;

    // File New: the save question; format flag 1; the clock file name from the configuration file; every
    // line freed. ClockModified stays as it was (after No it stays set).
    void FileNew();
    // Open clock file: the save question, the open dialog, the file read. A cancelled dialog changes
    // nothing.
    void FileOpenClock();
    // Save: writes ClkFileName (Save As when there is none, or when the name was derived from the
    // configuration file and such a file exists already). True when the file was written.
    bool FileSave();
    // Save As: the save dialog preset with ClkFileName, then the write. True when written.
    bool FileSaveAs();
    // Read configuration file: the open dialog, the load, the clock file name from the new file, the day
    // bands. No save question; the lines stay.
    void FileOpenConfig();
    // Adds a line to table t (0..4) through the clock line editor.
    void AddLine(int table);
    // Edits the selected line (nothing without a selection).
    void EditLine();
    // Deletes the selected line after the question (nothing without a selection).
    void DeleteLine();
    void Receive();
    void Send();

    // The save question of New, Open and closing: true when the command may go on (no changes, No, or
    // Yes and the save wrote the file).
    bool SaveQuestion();
    // Closing the main window: true when it may close.
    bool QueryClose() { return SaveQuestion(); }

    // The loaded configuration file of the start procedure and of FileOpenConfig (its own messages shown).
    // Empties ConfigFileName for a missing or refused file.
    void LoadConfigFile();

    // True while ClkFileName was derived from the configuration file and no save or open confirmed it.
    bool ClockNameDerived() const { return nameDerived_; }
    // ClkFileName as the caption and the save question show it: the name alone while it is derived.
    std::string ShownClockFileName() const;

private:
    bool WriteTo(const std::string& name);

    ClockData& data_;
    Installation& inst_;
    AppStateRec& app_;
    ClockToolView& view_;
    bool nameDerived_ = false;
};

}  // namespace zeb
