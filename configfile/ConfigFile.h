#pragma once
// The configuration file (.voz): loading every supported format version and saving the current one.
//
// A load reads the whole file and checks that it is complete (magic, version, model, size, trailer) before
// the open installation is replaced; a file that fails any check leaves the open installation exactly as it
// was. (A current-format file is checked by its size before it is read; an older one is read into a working
// copy first.) A save writes a temporary file beside the target and renames it over the target only when it
// is complete.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "configfile/SafeFile.h"
#include "model/Installation.h"

namespace zeb {

inline constexpr std::uint8_t CurrentFileVersion = 64;
inline constexpr char FileMagic[3] = {'Z', '&', 'W'};

// Outcome of a load. The non-zero values are the string-table numbers of the message shown.
enum class LoadStatus : int {
    Loaded = 0,
    NoFile = -1,           // no file of that name: nothing shown, nothing changed but the file name
    NotConfigFile = 904,   // not a configuration file, or damaged / incomplete
    OldVersion = 903,      // version below 10
    WrongVersion = 937,    // version 10 or more that this program does not read
};

// What the loader tells the program's windows. DrawScreenInfo runs after a load has changed the file name
// or the installation (the main window shows the file name and the model).
struct FileHooks {
    std::function<void()> DrawScreenInfo;
};

// Reads the file named by app.ConfigFileName into inst.
// Loaded: inst holds the file's installation and model, app.FileVersion the file's version.
// Any other outcome: inst and app.FileVersion are unchanged and app.ConfigFileName is emptied; the
// status's message has been shown through the prompter (none for NoFile).
LoadStatus LoadInstallationFile(Installation& inst, AppStateRec& app, const FileHooks& hooks = {});

// The same on a file image already in memory (app.ConfigFileName is left alone).
LoadStatus LoadInstallationBytes(std::span<const std::uint8_t> bytes, Installation& inst, AppStateRec& app);

enum class SaveStatus { Saved, Cancelled, Failed };
struct SaveResult {
    SaveStatus Status = SaveStatus::Failed;
    std::string ErrorText;  // Failed: the system's description of the error, for the caller's message
};

// Writes inst in the current format to app.ConfigFileName. When the installation came from a file of an
// older version it first asks whether to convert; Cancel writes nothing. Saved sets app.FileVersion to 64;
// Cancelled and Failed change nothing (a failed save leaves the previous file as it was).
SaveResult SaveInstallationFile(const Installation& inst, AppStateRec& app, SaveFileOps* ops = nullptr);

// The bytes of inst in the current format, with the section counts of its model.
std::vector<std::uint8_t> EncodeInstallationFile(const Installation& inst);

// The handle of the configuration file while a load or save has it open, else 0 (see SafeFile.h).
inline int ConfigFileNumber() { return ConfigFileHandle(); }

// True for every version that LoadInstallationFile reads.
bool IsSupportedFileVersion(int version);

}  // namespace zeb
