/*
 * Keeps an INI file as a list of lines, each holding its original text beside the section, key and
 * value parsed from it. Load checks and reads the file and hands the text to Parse; lookups and
 * edits then work on the list, and Save writes back the text of the lines, which is how comments
 * and blank lines survive an edit. An edit stays in memory until Save is called. ReadSetting and
 * WriteSetting run this whole cycle for one key, starting from a fresh object each time.
 */
#include "model/IniFile.h"

#include "model/FilePaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace zeb {

namespace {

// Keys whose value is a secret: a file holding one is kept private to its owner.
struct SecretKey {
    const char* section;
    const char* key;
};
constexpr SecretKey SecretKeys[] = {{"Link", "CallBackPassword"}};

// Line feeds are not stripped, as Parse has already split on them. A string of blanks only gives
// an empty one, because the second loop stops at b.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// Folds ASCII letters only, independent of the locale: 'k' (107) becomes 75, the code of 'K'.
// Bytes above 127 must match exactly, so accented letters stay case-sensitive.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// Makes the missing parents first by calling itself: for "/a/b/c" it tests "/a/b" and "/a" before
// making anything. An empty dir counts as present, which covers a file placed directly under the
// root.
bool MakeDirs(const std::string& dir) {
    if (dir.empty()) return true;
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const size_t slash = dir.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirs(dir.substr(0, slash))) return false;
    // EEXIST counts as success, since another process may have made the folder after the stat
    // above.
    return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

// Loops because write may accept only part of the text, and repeats a call that a signal
// interrupted.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// The old lines are dropped before anything can fail, so a failed Load leaves no settings of an
// earlier file behind.
bool IniFile::Load(const std::string& path) {
    lines_.clear();
    error_.clear();
    // Opened without waiting, so that a pipe or a device named as the settings file cannot hold the
    // program up; only a regular file of a sane size is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        error_ = std::strerror(errno);
        return false;
    }
    struct stat st {};
    std::string text;
    // Asks about the open descriptor, not the path, so the type and size belong to the very file
    // that is read below.
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) {
        error_ = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error_ = "it is not a regular file";
        ok = false;
    } else if (st.st_size > static_cast<off_t>(MaxSettingsFileSize)) {
        error_ = "it is larger than " + std::to_string(MaxSettingsFileSize / 1024) + " KB";
        ok = false;
    } else {
        // The size just checked is also the reading limit: text appended to the file in the
        // meantime is not read.
        text.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error_ = std::strerror(errno);
                ok = false;
                break;
            }
            if (n == 0) break;  // the file became shorter while it was read
            done += static_cast<size_t>(n);
        }
        text.resize(done);
    }
    ::close(fd);
    if (!ok) return false;
    Parse(text);
    return true;
}

// Each line of text gives one Line, whether or not it is understood. A carriage return at the end
// is dropped, so a file with CR LF endings is written back with LF only.
void IniFile::Parse(const std::string& text) {
    lines_.clear();
    std::string section;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string raw = text.substr(pos, end - pos);
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        pos = end + 1;
        Line line;
        line.text = raw;
        const std::string t = Trim(raw);
        if (!t.empty() && t.front() == '[') {
            const size_t close = t.find(']');
            // For "[Link]" close is 5, so four characters from position 1 give "Link". Without a
            // closing bracket the rest of the line is the name, and text after a bracket is
            // ignored.
            section = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            line.header = true;
            line.section = section;
        } else {
            line.section = section;
            // Only the first '=' splits, so "A=b=c" gives key "A" and value "b=c". Comments and
            // lines without '=' keep an empty key, which hides them from lookups.
            const size_t eq = t.find('=');
            if (!t.empty() && t.front() != ';' && t.front() != '#' && eq != std::string::npos) {
                line.key = Trim(t.substr(0, eq));
                std::string v = Trim(t.substr(eq + 1));
                // The size test keeps a value that is one lone quote from being taken as a pair.
                // Blanks inside the quotes survive, as trimming came first.
                if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
                line.value = v;
            }
        }
        lines_.push_back(std::move(line));
    }
}

// The first match wins when a key occurs twice, so Get, Set and Remove all act on the same line.
int IniFile::FindKey(const std::string& section, const std::string& key) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (!l.header && !l.key.empty() && SameName(l.section, section) && SameName(l.key, key))
            return static_cast<int>(i);
    }
    return -1;
}

std::string IniFile::Get(const std::string& section, const std::string& key, const std::string& def) const {
    const int i = FindKey(section, key);
    return i < 0 ? def : lines_[static_cast<size_t>(i)].value;
}

bool IniFile::Has(const std::string& section, const std::string& key) const { return FindKey(section, key) >= 0; }

void IniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
    const int found = FindKey(section, key);
    if (found >= 0) {
        Line& l = lines_[static_cast<size_t>(found)];
        l.value = value;
        // The key keeps the spelling it has in the file, but text is rebuilt, so blanks around '='
        // and quotes around the old value go.
        l.text = l.key + "=" + value;
        return;
    }
    Line line;
    line.section = section;
    line.key = key;
    line.value = value;
    line.text = key + "=" + value;
    // After the last key line of the section, or a new section at the end.
    int last = -1;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (SameName(l.section, section) && (l.header || !l.key.empty())) {
            // A header counts only until something is found, while each key line moves last on.
            // With "[Link]", "A=1", a blank line and "[X]", last ends at 1 and the new key goes in
            // at 2, above the blank line.
            if (!l.header || last < 0) last = static_cast<int>(i);
            line.section = l.section;
        }
    }
    if (last >= 0) {
        lines_.insert(lines_.begin() + last + 1, std::move(line));
        return;
    }
    // Separates the new section from the text before it by one blank line, unless the file is
    // empty or already ends in one.
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(Line{"", lines_.back().section, "", "", false});
    Line header;
    header.text = "[" + section + "]";
    header.section = section;
    header.header = true;
    lines_.push_back(std::move(header));
    lines_.push_back(std::move(line));
}

void IniFile::Remove(const std::string& section, const std::string& key) {
    const int i = FindKey(section, key);
    if (i >= 0) lines_.erase(lines_.begin() + i);
}

std::vector<std::string> IniFile::Keys(const std::string& section) const {
    std::vector<std::string> keys;
    for (const Line& l : lines_)
        if (!l.header && !l.key.empty() && SameName(l.section, section)) keys.push_back(l.key);
    return keys;
}

bool IniFile::HoldsSecret() const {
    for (const SecretKey& s : SecretKeys)
        if (Has(s.section, s.key)) return true;
    return false;
}

// Every line gets a line feed, so a last line that had none gains one.
std::string IniFile::Text() const {
    std::string text;
    for (const Line& l : lines_) text += l.text + "\n";
    return text;
}

// Works in a fixed order: check the target, make its folder, fill and sync the temporary file,
// then rename. A failure before the rename leaves the old file as it was.
bool IniFile::Save(const std::string& requested) const {
    // A link is written through (the file it names is replaced or made; the link stays), and nothing but
    // a regular file is ever replaced.
    const std::string path = ResolveLinkTarget(requested);
    if (path.empty()) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && !MakeDirs(path.substr(0, slash))) return false;
    // Lies in the same folder because rename cannot cross file systems; the process number keeps
    // two running programs from sharing the name.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    const mode_t mode = HoldsSecret() ? 0600 : 0666;  // the process's umask applies to the latter
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, Text());
    // The umask can only take bits away from the mode given to open; this sets exactly 0600.
    if (ok && HoldsSecret()) ok = ::fchmod(fd, 0600) == 0;
    // The call stands before "&& ok" here and below so that sync and close run even after a failed
    // write.
    ok = (::fsync(fd) == 0) && ok;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// A variable that is set but empty counts as unset. Without HOME the path is relative to the
// current folder: "./.config/Brindel.ini".
std::string SettingsFilePath() {
    const char* ini = std::getenv("ZEB_INI");
    if (ini && *ini) return ini;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/Brindel.ini";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/Brindel.ini";
}

std::string ReadSetting(const std::string& section, const std::string& key, const std::string& def,
                        const std::string& path) {
    IniFile ini;
    // The result can be ignored: after a failed Load there are no lines, so Get returns def.
    ini.Load(path);
    return ini.Get(section, key, def);
}

bool WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& path) {
    IniFile ini;
    // Stopping here matters: saving after a failed Load would replace the existing file by one
    // holding just this key.
    if (!ini.Load(path)) return false;
    ini.Set(section, key, value);
    return ini.Save(path);
}

}  // namespace zeb
