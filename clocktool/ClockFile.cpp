/*
 * Turns the clock table into a fixed-size byte image and back, moves that image to and from disk,
 * and keeps two of the tool's values in its settings section. Reading goes from the file to
 * ReadClkImage, which checks the image before it changes the table, the format flag or the model.
 * Writing builds the image in memory and hands it whole to WriteFileAtomically. Outcomes come back
 * as a status with an error text; the modified state and the choice of file name stay with the
 * caller.
 */
#include "clocktool/ClockFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "configfile/FileMessages.h"
#include "configfile/SafeFile.h"
#include "model/IniFile.h"
#include "model/Installation.h"
#include "model/MessageBoxes.h"
#include "model/ModelSetup.h"

namespace zeb {

namespace {

constexpr std::uint8_t Magic[3] = {'Z', 'E', 'B'};

// The size is tested first, so a file shorter than offset + 3 bytes gives false and is not read
// past its end.
bool HasMagicAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return bytes.size() >= offset + 3 && std::equal(Magic, Magic + 3, bytes.begin() + static_cast<long>(offset));
}

void ShowReaderMessage(const char* text) {
    BoxRequest r;
    r.Title = ClockToolTitle;
    r.Text = text;
    r.Buttons = BoxButtons::Ok;
    r.Icon = BoxIcon::None;
    CurrentPrompter().Show(r);
}

}  // namespace

std::vector<std::uint8_t> ClockFileImage(const ClockLineArray& table, std::uint8_t formatFlag, std::uint8_t model) {
    std::vector<std::uint8_t> out;
    out.reserve(ClockFileSize);
    out.insert(out.end(), Magic, Magic + 3);
    out.push_back(formatFlag);
    out.push_back(model);
    for (const ClockLine& l : table) {
        const auto b = EncodeClockLine(l);
        out.insert(out.end(), b.begin(), b.end());
    }
    out.insert(out.end(), Magic, Magic + 3);
    return out;
}

ClkReadStatus ReadClkImage(std::span<const std::uint8_t> bytes, ClockData& data, Installation& inst) {
    // A wrong start means a foreign file; a right start with a short body or a wrong trailer means
    // a damaged clock file. Both checks must stay ahead of the first assignment below, or a
    // refused file would leave the table half replaced.
    if (!HasMagicAt(bytes, 0)) {
        ShowReaderMessage(NoClockFileText);
        return ClkReadStatus::NotClockFile;
    }
    if (bytes.size() < ClockFileSize || !HasMagicAt(bytes, ClockFileTrailerOffset)) {
        ShowReaderMessage(ClockReadErrorText);
        return ClkReadStatus::Damaged;
    }
    data.ClockState.ClkFormatFlag = bytes[3];
    SetModel(inst, bytes[4]);
    for (std::size_t n = 0; n < ClockTableSize; ++n) {
        data.ClockTable[n] =
            DecodeClockLine(bytes.subspan(ClockFileLinesOffset + ClockLineBytes * n).first<ClockLineBytes>());
    }
    // The lines, the model and the selection are in place before TableReset runs, so the callback
    // finds the new state. The callback may be unset.
    data.SelectedLine = 0;
    if (data.TableReset) data.TableReset();
    return ClkReadStatus::Read;
}

ClkReadResult ReadClkFile(ClockData& data, Installation& inst) {
    const std::string path = data.ClockState.ClkFileName;
    return ReadClkFile(path, data, inst);
}

ClkReadResult ReadClkFile(const std::string& path, ClockData& data, Installation& inst) {
    ClkReadResult result;
    std::vector<std::uint8_t> bytes;
    const FileReadResult r = ReadFilePrefix(path, ClockFileSize, bytes);
    switch (r.Status) {
        case ReadStatus::Ok:
            // ReadClkImage has already shown its message for a foreign or damaged file, and
            // ErrorText stays empty then. The other cases show nothing, so a caller needs a box of
            // its own for FileError alone.
            result.Status = ReadClkImage(bytes, data, inst);
            return result;
        case ReadStatus::NoSuchFile:
            result.ErrorText = "File not found";
            break;
        case ReadStatus::NotRegularFile:
            result.ErrorText = "Path/File access error";
            break;
        case ReadStatus::Unreadable:
            result.ErrorText = "Permission denied";
            break;
    }
    result.Status = ClkReadStatus::FileError;
    return result;
}

ClkWriteResult WriteClkFile(ClockData& data, const Installation& inst, SaveFileOps* ops) {
    // The status starts as FileError, so a failing path below has to fill in only the text.
    ClkWriteResult result;
    if (data.ClockState.ClkFileName.empty()) {  // nothing to ask about: the caller offers Save As
        result.ErrorText = "Bad file name or number";
        return result;
    }
    if (data.ClockState.ClkFormatFlag != ClockFileFormat) {
        if (CurrentPrompter().Show(ConvertOnSaveBox()) != BoxAnswer::Ok) {
            result.Status = ClkWriteStatus::Cancelled;
            return result;
        }
    }
    const FileWriteResult w = WriteFileAtomically(
        data.ClockState.ClkFileName, ClockFileImage(data.ClockTable, ClockFileFormat, inst.CentralModel), ops);
    if (!w.Ok) {
        result.ErrorText = w.ErrorText;
        return result;
    }
    // The flag changes only after a successful write. After a failed one an older table keeps its
    // flag, and the next save asks the conversion question again.
    data.ClockState.ClkFormatFlag = ClockFileFormat;
    result.Status = ClkWriteStatus::Written;
    return result;
}

BoxRequest ClockFileErrorBox(const std::string& errorText) {
    BoxRequest r;
    r.Title = BoxTitle;
    r.Text = errorText;
    r.Buttons = BoxButtons::Ok;
    r.Icon = BoxIcon::Critical;
    return r;
}

// ---- Settings -------------------------------------------------------------------------------------------

namespace {

constexpr std::size_t SettingBuffer = 250;  // at most SettingBuffer - 1 characters of a value are taken

std::string Truncated(std::string v) {
    // v[n] is the first byte to be dropped. If a two-byte character fills bytes 248 and 249,
    // v[249] is a continuation byte, so n goes back to 248 and the whole character is left out.
    if (v.size() > SettingBuffer - 1) {
        std::size_t n = SettingBuffer - 1;
        // Never cut a UTF-8 character in two.
        while (n > 0 && (static_cast<unsigned char>(v[n]) & 0xC0) == 0x80) --n;
        v.resize(n);
    }
    return v;
}

// A whole text that is a decimal number rounding (halves to even) to 0..255.
std::optional<std::uint8_t> ByteValue(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const std::string t = text.substr(first, last - first + 1);
    if (t.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    // strtod would also take "inf", "nan" and hexadecimal text; the permitted characters keep
    // those out. The test on end below refuses leftovers such as "1-2", and isfinite refuses an
    // overflow such as "1e999".
    if (t.find_first_not_of("+-.0123456789eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);
    // The range is tested after rounding and before the cast, since casting a double that doesn't
    // fit the byte is undefined. "254.5" rounds to 254 and passes; "255.5" rounds to 256 and is
    // refused.
    if (r < 0 || r > 255) return std::nullopt;
    return static_cast<std::uint8_t>(r);
}

}  // namespace

void ReadClockSettings(ClockData& data, AppStateRec& app, const std::string& path) {
    IniFile ini;
    ini.Load(path);  // a missing or unreadable file gives the defaults
    app.ConfigFileName = Truncated(ini.Get(ClockSection, "VOZFile", ""));
    // A missing entry reads as "0" and sets the flag to 0, whereas an entry that is not a usable
    // number leaves the flag alone.
    if (auto v = ByteValue(Truncated(ini.Get(ClockSection, "TimeSet", "0")))) data.ClockState.TimeSetFlag = *v;
}

void ReadClockSettings(ClockData& data, AppStateRec& app) { ReadClockSettings(data, app, SettingsFilePath()); }

bool WriteClockSettings(const ClockData& data, const AppStateRec& app, const std::string& path) {
    IniFile ini;
    if (!ini.Load(path)) return false;  // never replace a file that could not be read
    ini.Set(ClockSection, "VOZFile", app.ConfigFileName);
    ini.Set(ClockSection, "TimeSet", std::to_string(data.ClockState.TimeSetFlag));
    return ini.Save(path);
}

bool WriteClockSettings(const ClockData& data, const AppStateRec& app) {
    return WriteClockSettings(data, app, SettingsFilePath());
}

}  // namespace zeb
