#pragma once
// The clock file (.clk): the whole clock table between runs of the tool, and the tool's settings section.
//
// Layout, 1,308 bytes, every field one byte:
//   0     3      "ZEB"
//   3     1      format flag (1 in every file written here)
//   4     1      central-unit model
//   5     1,300  lines 0..99, 13 bytes each in ClockLine order (line n at 5 + 13 n), whatever MaxClockLines is
//   1305  3      "ZEB"
//
// A file is read whole and checked before anything changes: a file that is not a clock file or is damaged
// shows its message and leaves the table, the file state and the model as they were. A save goes to a
// temporary file beside the target and replaces it only when complete.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "clocktool/ClockTable.h"
#include "model/Prompter.h"

namespace zeb {

struct Installation;
struct AppStateRec;
class SaveFileOps;

inline constexpr std::size_t ClockFileSize = 1308;
inline constexpr std::size_t ClockFileLinesOffset = 5;
inline constexpr std::size_t ClockFileTrailerOffset = 1305;
inline constexpr std::uint8_t ClockFileFormat = 1;

// The reader's own messages.
inline constexpr const char* NoClockFileText = "NO ZEB Clock file!";
inline constexpr const char* ClockReadErrorText = "Read error in CLOCK File";

enum class ClkReadStatus {
    Read,          // the table, the format flag and the model come from the file
    NotClockFile,  // "NO ZEB Clock file!" shown; nothing changed
    Damaged,       // "Read error in CLOCK File" shown (short file or bad trailer); nothing changed
    FileError,     // the file could not be read; nothing shown, nothing changed (see ErrorText)
};

struct ClkReadResult {
    ClkReadStatus Status = ClkReadStatus::FileError;
    std::string ErrorText;  // FileError: the system's description
};

enum class ClkWriteStatus {
    Written,    // the file is complete on disk; ClkFormatFlag is 1
    Cancelled,  // the conversion question was answered with Cancel: nothing written, nothing changed
    FileError,  // not written (see ErrorText); the previous file is untouched
};

struct ClkWriteResult {
    ClkWriteStatus Status = ClkWriteStatus::FileError;
    std::string ErrorText;
};

// The file image of the table with the given format flag and model byte.
std::vector<std::uint8_t> ClockFileImage(const ClockLineArray& table, std::uint8_t formatFlag, std::uint8_t model);

// Reads the file ClkFileName into the table. When the file is sound: the table takes the 100 lines,
// ClkFormatFlag the file's flag (any value) and the model the file's model byte through SetModel (so
// MaxClockLines follows the file); TableReset runs and SelectedLine becomes 0. Otherwise see
// ClkReadStatus. ClockModified and ClkFileName are left to the caller.
ClkReadResult ReadClkFile(ClockData& data, Installation& inst);
// The same on the file at path; ClkFileName is not read or changed (the caller takes the name only once
// the file was read).
ClkReadResult ReadClkFile(const std::string& path, ClockData& data, Installation& inst);
// The same on a file image in memory.
ClkReadStatus ReadClkImage(std::span<const std::uint8_t> bytes, ClockData& data, Installation& inst);

// Writes the table to ClkFileName. A file of an older format (ClkFormatFlag not 1) first asks whether it
// may be converted (OK / Cancel, Cancel by default). An empty ClkFileName is a FileError without the
// question. ClockModified is left to the caller. ops replaces the system calls in tests.
ClkWriteResult WriteClkFile(ClockData& data, const Installation& inst, SaveFileOps* ops = nullptr);

// The box a file command shows for a file that could not be read or written: the system's text of the
// error, critical icon, OK only, titled "MORVANIX Domotic systems".
BoxRequest ClockFileErrorBox(const std::string& errorText);

// ---- Settings: section "Clock" of the settings file ---------------------------------------------------

inline constexpr const char* ClockSection = "Clock";

// VOZFile becomes app.ConfigFileName (at most 249 characters are taken; missing = empty); TimeSet
// becomes TimeSetFlag when it is a number that rounds to 0..255, else the flag keeps its value.
void ReadClockSettings(ClockData& data, AppStateRec& app, const std::string& path);
void ReadClockSettings(ClockData& data, AppStateRec& app);  // the settings file of the run
// Writes VOZFile = app.ConfigFileName (also when empty) and TimeSet = TimeSetFlag, keeping everything else
// in the file. False when the file could not be read or written (it is then left as it was).
bool WriteClockSettings(const ClockData& data, const AppStateRec& app, const std::string& path);
bool WriteClockSettings(const ClockData& data, const AppStateRec& app);

}  // namespace zeb
