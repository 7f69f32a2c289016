#pragma once
// The start of the configuration program: program identity, settings file (with the language dialog
// when no valid language is stored), splash, main window, then the file named on the command line or the
// start dialog, and last the poll timer.

#include <QString>
#include <QStringList>
#include <memory>

namespace zeb {

class FrmBrindel;
struct ProgramData;

// The configuration file named on the command line: the first argument after the program, with
// surrounding quotes removed; empty when there is none.
QString CommandLineFile(const QStringList& arguments);

// Runs the start sequence on data and returns the shown main window with its poll timer running.
// arguments are the program's arguments (the program itself first).
std::unique_ptr<FrmBrindel> Main(ProgramData& data, const QStringList& arguments);

// Fills the main window's hooks with the windows and services this program provides.
void RegisterProgramWindows();

}  // namespace zeb
