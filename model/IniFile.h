#pragma once
// The settings file: an INI-style text file of [Section] headers and Key=Value lines.
// Reading gives a default for a missing section or key; writing replaces or adds one key and keeps every
// other section, key, comment and blank line as it was. Section and key names compare without regard to
// case. Values are taken with surrounding blanks removed (and one pair of surrounding double quotes).
//
// The file is written to a temporary file beside it and renamed over it only when complete. While the file
// holds a secret (the link's call-back password) it is written readable and writable by its owner only.

#include <cstddef>
#include <string>
#include <vector>

namespace zeb {

class IniFile {
public:
    // Reads path. A missing file gives an empty settings file and true. A file that cannot be read, or
    // that is not a regular file (a folder, a pipe, a device) or is larger than MaxSettingsFileSize,
    // gives false, an empty settings file and the reason in Error(). Never waits on a pipe or device.
    bool Load(const std::string& path);
    // Why the last Load failed (English, for a message); empty after a successful one.
    const std::string& Error() const { return error_; }
    // Parses text as the contents of a settings file.
    void Parse(const std::string& text);

    // The value of key in section, or def when either is missing.
    std::string Get(const std::string& section, const std::string& key, const std::string& def = {}) const;
    bool Has(const std::string& section, const std::string& key) const;
    // Sets key in section (both created when missing).
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // Removes key from section; nothing when it is missing.
    void Remove(const std::string& section, const std::string& key);
    // The keys of section in file order.
    std::vector<std::string> Keys(const std::string& section) const;

    // True while the file holds a key that must not be readable by others.
    bool HoldsSecret() const;

    // The file's text as it would be written.
    std::string Text() const;
    // Writes the file (temporary file, then rename). False when it could not be written; the previous file
    // is then untouched. A link is written through to the file it names (made when missing); a path that
    // names anything but a regular file is never replaced.
    bool Save(const std::string& path) const;

private:
    struct Line {
        std::string text;     // the line as read or written
        std::string section;  // section this line belongs to ("" before the first header)
        std::string key;      // key of a Key=Value line, else empty
        std::string value;    // its value
        bool header = false;  // a [Section] line
    };
    int FindKey(const std::string& section, const std::string& key) const;
    std::vector<Line> lines_;
    std::string error_;
};

// The largest settings file that is read (a real one holds a few hundred bytes).
inline constexpr std::size_t MaxSettingsFileSize = 1024 * 1024;

// Path of the settings file: the file named by the environment variable ZEB_INI when set, else
// "Brindel.ini" in $XDG_CONFIG_HOME, else in ~/.config.
std::string SettingsFilePath();

// Reads one setting from the settings file at path (default: SettingsFilePath()); def when missing.
std::string ReadSetting(const std::string& section, const std::string& key, const std::string& def,
                        const std::string& path = SettingsFilePath());
// Writes one setting back to the settings file at path, keeping everything else; false on failure.
bool WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& path = SettingsFilePath());

}  // namespace zeb
