/*
 * Runs the ticked sections of a report and holds the page header and the entry loop. RunReport
 * walks the section table from top to bottom, and RunSection passes a section to its printing
 * method, for lists and functions with the table's kind number. The methods draw through one
 * ReportFrame, whose print position, font and FirstPage flag carry over from section to section. A
 * cancel travels back as a false result to RunReport, which then drops the document instead of
 * ending it.
 */
#include "printing/Report.h"

#include <algorithm>
#include <vector>

#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Strings.h"
#include "texts/ElementCreation.h"
#include "texts/FieldText.h"
#include "texts/NameLookup.h"
#include "texts/NumberFormat.h"

namespace zeb {

const std::array<ReportSectionInfo, ReportSectionCount>& ReportSections() {
    using P = SectionProc;
    // An entry's place is its section number: it indexes the ReportSelection and sets the printing
    // order, so moving an entry changes both. The kind of the interface sheets and of the options
    // is not passed on by RunSection.
    static const std::array<ReportSectionInfo, ReportSectionCount> sections = {{
        {"modules", "ChkOut_1", P::ModuleList, 1},
        {"relays", "ChkOut_2", P::Functions, 1},
        {"dimmers", "ChkOut_3", P::Functions, 2},
        {"notconnected", "ChkOut_4", P::Functions, 200},
        {"interfacelist", "ChkInt_1", P::ModuleList, 21},
        {"interfaces", "ChkInt_2", P::InterfaceSheets, 0},
        {"timed", "ChkFnc_5", P::Functions, 5},
        {"motors", "ChkFnc_6", P::Functions, 6},
        {"fans", "ChkFnc_7", P::Functions, 7},
        {"localmoods", "ChkFnc_8", P::Functions, 8},
        {"timedlocalmoods", "ChkFnc_9", P::Functions, 9},
        {"generalmoods", "ChkFnc_10", P::Functions, 10},
        {"transparents", "ChkFnc_11", P::Functions, 11},
        {"messages", "ChkFnc_54", P::Functions, 54},
        {"conditions", "ChkFnc_60", P::Functions, 60},
        {"processes", "ChkFnc_3", P::Functions, 3},
        {"ifthenelse", "ChkFnc_4", P::Functions, 4},
        {"flags", "ChkFnc_15", P::Functions, 15},
        {"options", "ChkOption", P::Options, 67},
    }};
    return sections;
}

// The name must match exactly, including case; -1 means unknown and must not be used as an index.
int ReportSectionIndex(std::string_view name) {
    const auto& s = ReportSections();
    for (int i = 0; i < ReportSectionCount; ++i)
        if (name == s[static_cast<std::size_t>(i)].Name) return i;
    return -1;
}

ReportOutcome RunReport(ReportCanvas& canvas, const ReportSource& source, const ReportSelection& ticked,
                        const std::function<bool()>& cancelRequested, std::function<void()> yield) {
    ReportFrame frame(canvas);
    frame.InitPrinter();
    frame.Yield = std::move(yield);
    Report report(frame, source, cancelRequested);
    const auto cancelled = [&] { return cancelRequested && cancelRequested(); };
    bool stopped = false;
    for (int s = 0; s < ReportSectionCount && !stopped; ++s) {
        if (!ticked[static_cast<std::size_t>(s)]) continue;
        if (cancelled() || !report.RunSection(s)) stopped = true;
    }
    // Asked once more because the options section reports success even when a cancel came in while
    // it printed.
    if (stopped || cancelled()) {
        canvas.KillDoc();
        return ReportOutcome::Cancelled;
    }
    return canvas.EndDoc() ? ReportOutcome::Printed : ReportOutcome::Failed;
}

// Pads on the left and keeps the last three characters, so numbers line up: "07" becomes " 07" and
// "254" stays whole.
std::string EntryNumber(int n) {
    std::string s = "   " + FormatDigits(n, 2);
    return s.substr(s.size() - 3);
}

// source.Inst is dereferenced here and must not be null.
Report::Report(ReportFrame& frame, const ReportSource& source, std::function<bool()> cancelRequested)
    : f_(frame), src_(source), inst_(*source.Inst), cancel_(std::move(cancelRequested)) {}

// False means cancelled, so an unknown section number returns true and the run goes on.
bool Report::RunSection(int section) {
    if (section < 0 || section >= ReportSectionCount) return true;
    const ReportSectionInfo& s = ReportSections()[static_cast<std::size_t>(section)];
    switch (s.Proc) {
        case SectionProc::ModuleList: return PrintModuleList(s.Kind);
        case SectionProc::Functions: return PrintFunctionsOfKind(s.Kind);
        case SectionProc::InterfaceSheets: return PrintInterfaceSheets();
        case SectionProc::Options: PrintOptions(); return true;
    }
    return true;
}

// A block that ends exactly on the bottom edge still fits.
bool Report::BelowLimit(double height) const { return f_.CurrentY + height > f_.BottomEdge; }

namespace {

// The list flag separates two uses of the same kind number: kind 1 has one title on the function
// pages (flag 0) and another on the module list. Kinds 22 to 24 take the caller's title, and an
// unlisted kind in a list gets none.
std::string TitleOf(int kind, int listFlag, const std::string& title) {
    if (listFlag == 0) {
        switch (kind) {
            case 1: return GetText(210);
            case 2: return GetText(211);
            case 200: return GetText(212);
            default: return KindNameAt(kind);
        }
    }
    switch (kind) {
        case 1: return GetText(61) + " & " + GetText(62);
        case 21: return GetText(64) + ", " + GetText(65) + " & " + GetText(66);
        case 22:
        case 23:
        case 24: return title;
        default: return {};
    }
}

// Text is a GetText number, X the left edge of the column in millimetres.
struct Heading {
    int Text;
    double X;
};

std::vector<Heading> HeadingsOf(int kind, int listFlag) {
    if (listFlag == 0) {
        switch (kind) {
            case 1: return {{970, 0}, {16, 10}, {783, 136}, {20, 168}};
            case 2: return {{970, 0}, {16, 10}, {784, 119}, {783, 136}, {20, 168}};
            case 200: return {{970, 0}, {16, 10}};
            default: return {};
        }
    }
    switch (kind) {
        case 1: return {{970, 0}, {16, 21}};
        case 21: return {{970, 0}, {16, 21}, {708, 120}, {709, 150}};
        default: return {};
    }
}

std::string Field(const NameText& t) { return Trim(DecodeField(t.Raw())); }

}  // namespace

// Starts a page and leaves the print position at the left edge below the header, in size 11
// without bold or underline; callers lay out the page body from there. The font name and italics
// are not set here and carry over from what was printed before.
void Report::PrintPageHeader(int kind, int listFlag, const std::string& title) {
    // The first page is already open, so the first call just clears the flag; a new page here
    // would leave a blank sheet in front.
    if (f_.FirstPage) f_.FirstPage = false;
    else f_.NewPage();

    const SystemSettingsRec& s = inst_.SystemSettings;
    f_.Font.Size = 8;
    f_.Font.Bold = true;
    f_.Font.Underline = true;
    f_.CurrentX = 0;
    f_.CurrentY = -12;
    f_.PrintLine(f_.AtCenter("MORVANIX domotic systems"));
    f_.CurrentY += 2;
    f_.Font.Bold = false;
    f_.Font.Underline = false;

    f_.PrintOn(f_.AtLeft(GetText(94) + ": " + Field(s.SiteName), 0));
    f_.PrintLine(f_.AtLeft(GetText(95) + ": " + Field(s.InstallerName), 90));
    f_.PrintOn(f_.AtLeft(GetText(706) + ": " + Field(s.SiteAddress1) + " " + Field(s.SiteAddress2), 12));
    f_.PrintLine(f_.AtLeft(GetText(706) + ": " + Field(s.InstallerAddress1) + " " + Field(s.InstallerAddress2), 97));
    f_.PrintLine(f_.AtRight(GetText(914) + " " + std::to_string(f_.Page()), 0));
    f_.PrintLine(f_.AtLeft(GetText(915) + ": " + src_.FileName, 0));
    // A model number beyond the table prints as an empty name.
    const std::string model =
        inst_.CentralModel < ModelNames.size() ? ModelNames[inst_.CentralModel] : std::string();
    f_.PrintOn(f_.AtLeft(GetText(503) + ": " + model, 0));
    f_.PrintLine(f_.AtRight(GetText(916) + ": " + src_.DateText, 0));

    f_.Font.Bold = true;
    f_.Font.Size = 16;
    f_.CurrentY += 3;
    // Kept because printing the title moves CurrentY, and the frame is drawn around the title
    // afterwards.
    const double titleTop = f_.CurrentY;
    const std::string text = TitleOf(kind, listFlag, title);
    if (!text.empty()) f_.PrintLine(f_.AtCenter(text));
    f_.Rectangle(-4, titleTop - 1, f_.RightEdge + 4, f_.CurrentY);

    f_.CurrentX = 0;
    f_.Font.Bold = false;
    f_.Font.Size = 12;
    f_.CurrentY += 2;
    f_.Font.Underline = true;
    const auto headings = HeadingsOf(kind, listFlag);
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const std::string h = f_.AtLeft(GetText(headings[i].Text), headings[i].X);
        // Only the last heading ends the line, which keeps the headings side by side.
        if (i + 1 < headings.size()) f_.PrintOn(h);
        else f_.PrintLine(h);
    }
    f_.Font.Underline = false;
    f_.Font.Size = 11;
    f_.CurrentX = 0;
    f_.CurrentY += 1;
}

// Runs the real printing code between BeginMeasure and EndMeasure, so the height follows any
// change in PrinterFnc. The caller goes on from CurrentY, so measuring must leave the print
// position where it was.
double Report::EntryHeight(int fnc, int ld) {
    f_.BeginMeasure();
    PrinterFnc(fnc, ld);
    return f_.EndMeasure();
}

bool Report::PrintFunctionsOfKind(int kind) {
    PrintPageHeader(kind, 0, "");
    // An entry that starts no lower than this is the first on its page and is printed there even
    // when it is too tall. Without the test such an entry would leave a page with nothing but a
    // header.
    const double headerEnd = f_.CurrentY + 1;
    for (int i = 0; i <= 254; ++i) {
        if (!ElementExists(inst_, kind, i)) continue;
        if (Cancelled()) return false;
        // A general mood continues on new pages by itself: it starts on a new page when it does not fit
        // and is shorter than twenty lines.
        double h = EntryHeight(kind, i);
        // A mood of 30 lines is tested as 20: with room for 25 lines it starts here and runs on,
        // with room for 15 it moves to a new page.
        if (kind == 10) h = std::min(h, 20 * f_.TextHeight());
        if (BelowLimit(h) && f_.CurrentY > headerEnd) PrintPageHeader(kind, 0, "");
        f_.CurrentX = 0;
        PrinterFnc(kind, i);
    }
    return true;
}

}  // namespace zeb
