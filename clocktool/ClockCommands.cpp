#include "clocktool/ClockCommands.h"

#include <filesystem>
#include <system_error>

#include "clocktool/ClockBlock.h"
#include "clocktool/ClockDates.h"
#include "clocktool/ClockFile.h"
#include "configfile/ConfigFile.h"
#include "configfile/FileMessages.h"
#include "model/Installation.h"
#include "model/FilePaths.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/Strings.h"
#include "texts/ElementTexts.h"
#include "texts/ValueText.h"

namespace zeb {

namespace {

void ShowToolBox(const std::string& text) {
    BoxRequest box;
    box.Title = ClockToolTitle;
    box.Text = text;
    CurrentPrompter().Show(box);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(std::filesystem::path(path), ec);
}

}  // namespace

std::string FileNameOfPath(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string ClockFileNameFromConfig(const std::string& configFileName) {
    std::string name = FileNameOfPath(configFileName);
    if (name.empty()) return {};
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name + ".clk";
}

std::string ClockFileBesideConfig(const std::string& configFileName) {
    const std::string name = ClockFileNameFromConfig(configFileName);
    if (name.empty()) return {};
    return (std::filesystem::path(WholeFileName(configFileName)).parent_path() / name).string();
}

std::string ImpossibleLinesText(int count) {
    static constexpr OwnText text{
        "Clock lines of this file that name a date or time that does not exist were removed from the table: %1.",
        "שורות שעון בקובץ זה המציינות תאריך או שעה שאינם קיימים הוסרו מהטבלה: %1.",
        "Klokregels van dit bestand met een datum of tijd die niet bestaat, zijn uit de tabel verwijderd: %1.",
        "Les lignes d'horloge de ce fichier dont la date ou l'heure n'existe pas ont été retirées du tableau : %1.",
        "Uhrzeilen dieser Datei mit einem Datum oder einer Uhrzeit, die es nicht gibt, wurden aus der Tabelle "
        "entfernt: %1.",
        "Se han quitado de la tabla las líneas de reloj de este archivo con una fecha u hora que no existe: %1.",
        "Le righe orarie di questo file con una data o un'ora inesistente sono state tolte dalla tabella: %1.",
        "As linhas de relógio deste arquivo com uma data ou hora que não existe foram retiradas da tabela: %1.",
    };
    return OwnTextOf(text, {std::to_string(count)});
}

BoxRequest AskSaveClockChangesRequest(const std::string& clkFileName) { return AskSaveChangesRequest(clkFileName); }

BoxAnswer AskSaveClockChanges(const std::string& clkFileName) {
    return CurrentPrompter().Show(AskSaveClockChangesRequest(clkFileName));
}

BoxRequest DeleteLineQuestion(const Installation& inst, const ClockLine& line) {
    BoxRequest box;
    box.Title = ClockToolTitle;
    box.Text = "Mag " + ValueText(3, static_cast<float>(line.Level), line.Kind) + " " +
               ElementText(inst, line.Kind, line.Number, 3, false) + " verwijderd worden?";
    box.Buttons = BoxButtons::YesNo;
    box.DefaultButton = 2;
    return box;
}

ClockCommands::ClockCommands(ClockData& data, Installation& inst, AppStateRec& app, ClockToolView& view)
    : Now(PcLocalTime), data_(data), inst_(inst), app_(app), view_(view) {}

std::string ClockCommands::ShownClockFileName() const {
    return nameDerived_ ? FileNameOfPath(data_.ClockState.ClkFileName) : data_.ClockState.ClkFileName;
}

bool ClockCommands::SaveQuestion() {
    if (!data_.ClockState.ClockModified) return true;
    switch (AskSaveClockChanges(ShownClockFileName())) {
    case BoxAnswer::Yes:
        FileSave();
        return !data_.ClockState.ClockModified;
    case BoxAnswer::No: return true;
    default: return false;
    }
}

void ClockCommands::FileNew() {
    if (!SaveQuestion()) return;
    data_.ClockState.ClkFormatFlag = ClockFileFormat;
    data_.ClockState.ClkFileName = ClockFileBesideConfig(app_.ConfigFileName);
    nameDerived_ = true;
    ClearClockTable(data_);
    view_.SetBusyPointer(false);
}

void ClockCommands::FileOpenClock() {
    if (!SaveQuestion()) return;
    view_.SetBusyPointer(true);
    const std::optional<std::string> chosen = view_.ChooseClockFileToOpen();
    if (chosen && !chosen->empty()) {
        // The file is read whole and checked first: a file that is not a sound clock file changes nothing,
        // its name included (the window's caption never shows it, not even while the reader's box is up).
        const ClkReadResult r = ReadClkFile(*chosen, data_, inst_);
        if (r.Status == ClkReadStatus::Read) {
            data_.ClockState.ClkFileName = *chosen;
            nameDerived_ = false;
            // Lines that name a moment that does not exist can be neither shown nor sent: they leave the
            // table, and the installer is told how many did. The table then differs from the file.
            const int freed = FreeImpossibleClockLines(data_.ClockTable, ClockLinesInUse(inst_), Now());
            data_.ClockState.ClockModified = freed > 0;
            if (freed > 0) ShowToolBox(ImpossibleLinesText(freed));
        } else if (r.Status == ClkReadStatus::FileError) {
            CurrentPrompter().Show(ClockFileErrorBox(r.ErrorText));
        }
    }
    view_.RedrawWeek();
    view_.SetBusyPointer(false);
}

bool ClockCommands::WriteTo(const std::string& name) {
    // The table takes the file's name only once the file is written whole: a failed or declined save
    // leaves the name (and with it the caption and the next Save) and every file as they were.
    const std::string previous = data_.ClockState.ClkFileName;
    data_.ClockState.ClkFileName = name;
    const ClkWriteResult r = WriteClkFile(data_, inst_);
    if (r.Status == ClkWriteStatus::Written) {
        data_.ClockState.ClockModified = false;
        nameDerived_ = false;
        return true;
    }
    data_.ClockState.ClkFileName = previous;
    if (r.Status == ClkWriteStatus::FileError) CurrentPrompter().Show(SaveFailedBox("clock table", name, r.ErrorText));
    return false;
}

bool ClockCommands::FileSave() {
    view_.SetBusyPointer(true);
    const std::string name = data_.ClockState.ClkFileName;
    if (name.empty() || (nameDerived_ && FileExists(name))) {
        view_.SetBusyPointer(false);
        return FileSaveAs();
    }
    const bool written = WriteTo(name);
    view_.SetBusyPointer(false);
    return written;
}

bool ClockCommands::FileSaveAs() {
    const std::optional<std::string> chosen = view_.ChooseClockFileToSave(data_.ClockState.ClkFileName);
    if (!chosen || chosen->empty()) return false;
    return WriteTo(*chosen);
}

void ClockCommands::LoadConfigFile() {
    if (app_.ConfigFileName.empty()) return;
    // The tool never changes the configuration file and has no screen information to draw after a load.
    const int language = LanguageOffset();
    if (LoadInstallationFile(inst_, app_, FileHooks{}) == LoadStatus::Loaded &&
        IsValidLanguageOffset(inst_.SystemSettings.LanguageOffset)) {
        // A loaded file brings its own language: the program speaks it from now on, and it is the
        // language the settings file keeps at the end.
        SetLanguageOffset(inst_.SystemSettings.LanguageOffset);
    }
    if (LanguageOffset() != language) view_.LanguageChanged();
}

void ClockCommands::FileOpenConfig() {
    view_.SetBusyPointer(true);
    const std::optional<std::string> chosen = view_.ChooseConfigFile();
    if (chosen && !chosen->empty()) {
        app_.ConfigFileName = *chosen;
        LoadConfigFile();
        data_.ClockState.ClkFileName = ClockFileBesideConfig(app_.ConfigFileName);
        nameDerived_ = true;
    }
    view_.SetBusyPointer(false);
    view_.SetDayBands();
    view_.RedrawWeek();
}

void ClockCommands::AddLine(int table) {
    const int n = std::min<int>(inst_.ModelLimits.MaxClockLines, static_cast<int>(ClockTableSize));
    int free = -1;
    for (int i = 0; i < n; ++i)
        if (!data_.ClockTable[static_cast<std::size_t>(i)].IsUsed()) {
            free = i;
            break;
        }
    if (free < 0) {
        ShowToolBox(n <= 0 ? NoConfigLoadedText : NoMoreMemoryText);
        return;
    }
    ClockLine& line = data_.ClockTable[static_cast<std::size_t>(free)];
    const ClockDateTime now = Now();
    line.Kind = ElementKind::Relay;
    line.Number = 1;
    line.Level = 255;
    line.Hour = static_cast<std::uint8_t>(std::chrono::hh_mm_ss{now - std::chrono::floor<std::chrono::days>(now)}
                                              .hours()
                                              .count());
    line.Minute = 0;
    StoreLineDate(line, MondayOfWeek(now));
    line.Table = static_cast<std::uint8_t>(table);
    line.RepeatKind = static_cast<std::uint8_t>(RepeatKind::Days);
    line.RepeatCount = 1;
    data_.SelectedLine = free + 1;

    if (!view_.EditClockLine(1)) {
        // Cancel frees the new line again; nothing else changed.
        line.Kind = 0;
        data_.SelectedLine = 0;
        view_.ClearSelection();
        view_.RedrawWeek();
        return;
    }
    if (line.IsUsed()) {
        view_.ScrollToLine(free);
        view_.SelectLine(free);
    }
    data_.ClockState.ClockModified = true;
}

void ClockCommands::EditLine() {
    if (data_.SelectedLine <= 0 || data_.SelectedLine > static_cast<int>(ClockTableSize)) return;
    const int index = data_.SelectedLine - 1;
    view_.EditClockLine(3);
    view_.ScrollToLine(index);
    view_.SelectLine(index);
    data_.ClockState.ClockModified = true;
}

void ClockCommands::DeleteLine() {
    if (data_.SelectedLine <= 0 || data_.SelectedLine > static_cast<int>(ClockTableSize)) return;
    ClockLine& line = data_.ClockTable[static_cast<std::size_t>(data_.SelectedLine - 1)];
    if (CurrentPrompter().Show(DeleteLineQuestion(inst_, line)) != BoxAnswer::Yes) return;
    line.Kind = 0;
    data_.ClockState.ClockModified = true;
    view_.RedrawWeek();
    data_.SelectedLine = 0;
    view_.ClearSelection();
}

void ClockCommands::Receive() {
    const bool received = view_.TransferClocks(true);
    if (received) data_.ClockState.ClockModified = true;
    view_.RedrawWeek();
    // A received table replaces every line: nothing of the old selection holds.
    if (received) view_.ClearSelection();
}

void ClockCommands::Send() {
    view_.TransferClocks(false);
    view_.RedrawWeek();
    // The send may have moved lines to new dates and freed one-time lines of the past.
    view_.RefreshSelection();
}

}  // namespace zeb
