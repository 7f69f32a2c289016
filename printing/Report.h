#pragma once
// The printed report of an installation (plain C++): the report run with its 19 sections in a fixed order,
// the page header, the entry of every kind of element, the module and interface lists, the options sheet
// and the interface sheets. It draws only through a ReportFrame over a ReportCanvas, so the same code
// prints on a printer, into a PDF file and onto the recording canvas of the tests.
//
// Page breaks: an entry (or list line, or options line) that does not fit above the bottom limit starts
// on a new page that begins with the section's page header; an entry is measured before it is printed.
// A general mood longer than a page continues on new pages by itself, its heading repeated. The cancel
// request is read before every section and between the entries of a section; a cancelled run abandons
// the whole document.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "printing/ReportFrame.h"

namespace zeb {

struct Installation;
struct InterfaceRec;

// A picture's size in millimetres.
struct PictureSize {
    double Width = 0;
    double Height = 0;
};

// What a run prints from, besides the canvas.
struct ReportSource {
    const Installation* Inst = nullptr;
    std::string FileName;  // the configuration file's path as held, for the page header
    std::string DateText;  // today's date in the long date format, for the page header
    // The size of the panel picture of an interface type (drawn as canvas picture number = type); none
    // when the type has no picture. Empty: no pictures.
    std::function<std::optional<PictureSize>(int type)> PanelPictureSize;
};

// The sections of the report in their print order, with the check box that selects each.
enum class SectionProc { ModuleList, Functions, InterfaceSheets, Options };
struct ReportSectionInfo {
    const char* Name;     // the section's name for the command line
    const char* Control;  // the check box of the print dialog (object name)
    SectionProc Proc;
    int Kind;             // the module-list kind or element kind the section prints
};
inline constexpr int ReportSectionCount = 19;
const std::array<ReportSectionInfo, ReportSectionCount>& ReportSections();
// The index of a section by its name, -1 when there is none of that name.
int ReportSectionIndex(std::string_view name);

using ReportSelection = std::array<bool, ReportSectionCount>;

enum class ReportOutcome { Printed, Cancelled, Failed };

// The report run: prints the ticked sections in order and ends the document (EndDoc), or abandons it
// (KillDoc) when cancelRequested says so before a section, between entries or at the end. yield is called
// once per placed text (the program's event loop). Failed: the canvas could not send the document.
ReportOutcome RunReport(ReportCanvas& canvas, const ReportSource& source, const ReportSelection& ticked,
                        const std::function<bool()>& cancelRequested = {}, std::function<void()> yield = {});

// The procedures of the report, for the run and for tests of a single section.
class Report {
public:
    Report(ReportFrame& frame, const ReportSource& source, std::function<bool()> cancelRequested = {});

    // Starts a new page unless it is the first of the run, then prints the header of the page.
    void PrintPageHeader(int kind, int listFlag, const std::string& title);
    // Every element of a kind, with page breaks. False when cancelled between two entries.
    bool PrintFunctionsOfKind(int kind);
    // The height the entry of element ld of kind fnc will take, measured in the current state.
    double EntryHeight(int fnc, int ld);
    // The entry of one element.
    void PrinterFnc(int fnc, int ld);
    // The list of the output modules (kind 1) or interfaces (kind 21). False when cancelled.
    bool PrintModuleList(int kind);
    void PrintOptions();
    // One sheet per named interface. False when cancelled between two sheets.
    bool PrintInterfaceSheets();
    void PrintInterfaceSheet(int slot);

    // Runs one section of ReportSections(). False when cancelled.
    bool RunSection(int section);

private:
    bool Cancelled() const { return cancel_ && cancel_(); }
    // The line that is due no longer fits above the bottom limit.
    bool BelowLimit(double height) const;
    void PrintEntryHeading(int ld);
    void PrintFunctionEntry(int fnc, int ld);
    void PrintGeneralMood(int ld);
    void GeneralMoodLine(int ld, const std::string& level, const std::string& target);
    void PrintKeyBand(const InterfaceRec& r, int k);

    ReportFrame& f_;
    const ReportSource& src_;
    const Installation& inst_;
    std::function<bool()> cancel_;
};

// The name of audio zone n or sensor n (numbered from 1) as stored; "None" for 0 and for a number that
// names no entry (only a damaged file holds one).
std::string ZoneName(const Installation& inst, bool audio, int n);

// The number column of an entry: at least two digits, right-aligned in three characters.
std::string EntryNumber(int n);

}  // namespace zeb
