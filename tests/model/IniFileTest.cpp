/*
 * Exercises INI settings from parsing and editing in memory to saving on disk and locating the
 * settings file. An IniFile holds its text between Parse or Load and Save, while WriteSetting and
 * ReadSetting take a path and work on the stored file, so successive writes build on each other.
 * The last test changes the process environment and restores it on leaving.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/IniFile.h"

namespace zeb {
namespace {

// mkdtemp overwrites the X characters in its argument, so the template must be a writable array.
// If no folder can be made, the result is /tmp itself.
std::string TempDir() {
    char tmpl[] = "/tmp/zeb-ini-XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    return d ? d : "/tmp";
}

// Binary mode keeps line endings as stored. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(IniFile, ReadsValuesWithDefaults) {
    IniFile ini;
    // Mixes CRLF and bare LF line endings, so the carriage return must not end up in a value.
    ini.Parse("; settings\r\n[Global]\r\nLanguage = 10000 \r\nComPort=\"3\"\r\n\r\n[Link]\nAcceptByte=7E\n");
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        const char* want;
    };
    const Case cases[] = {
        {"Global", "Language", "10", "10000"},  // blanks around the value go
        {"global", "LANGUAGE", "10", "10000"},  // names compare without case
        {"Global", "ComPort", "2", "3"},        // quotes go
        {"Global", "Baudrate", "19200", "19200"},
        {"Link", "AcceptByte", "", "7E"},
        {"Clock", "VOZFile", "none", "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(ini.Get(c.section, c.key, c.def), c.want) << c.section << "/" << c.key;
}

TEST(IniFile, WritingOneKeyKeepsEverythingElse) {
    IniFile ini;
    ini.Parse("; comment\n[Global]\nLanguage=0\nPath=/home/x\n\n[Clock]\nVOZFile=a.voz\n");
    // An existing key is rewritten where it stands. A new key goes after the last one of its
    // section, ahead of the separating blank line, and a new section goes at the end.
    ini.Set("Global", "Language", "30000");
    ini.Set("Global", "Baudrate", "9600");
    ini.Set("Clock", "TimeSet", "1");
    ini.Set("Ports", "COM3", "/dev/ttyUSB0");
    EXPECT_EQ(ini.Text(),
              "; comment\n[Global]\nLanguage=30000\nPath=/home/x\nBaudrate=9600\n\n[Clock]\nVOZFile=a.voz\nTimeSet=1\n"
              "\n[Ports]\nCOM3=/dev/ttyUSB0\n");
    ini.Remove("Global", "Path");
    EXPECT_FALSE(ini.Has("Global", "Path"));
    EXPECT_EQ(ini.Keys("Global"), (std::vector<std::string>{"Language", "Baudrate"}));
}

TEST(IniFile, SaveReplacesTheFileWholeAndKeepsASecretPrivate) {
    const std::string dir = TempDir();
    const std::string path = dir + "/sub/Brindel.ini";  // the folder is made when missing
    ASSERT_TRUE(WriteSetting("Global", "ComPort", "2", path));
    EXPECT_EQ(ReadSetting("Global", "ComPort", "", path), "2");
    struct stat st {};

    ASSERT_TRUE(WriteSetting("Link", "CallBackPassword", "ABCDEFGH", path));
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits, leaving owner read and write only.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << std::oct << st.st_mode;
    // a later write of another section keeps it private
    ASSERT_TRUE(WriteSetting("Global", "Language", "0", path));
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(path), "[Global]\nComPort=2\nLanguage=0\n\n[Link]\nCallBackPassword=ABCDEFGH\n");
    // no temporary file is left behind
    EXPECT_NE(::access((path + ".tmp" + std::to_string(::getpid())).c_str(), F_OK), 0);
}

TEST(IniFile, MissingFileIsEmptyAndUnwritablePlaceFails) {
    IniFile ini;
    // A missing file counts as a successful load with no settings, so lookups fall back to their
    // defaults.
    EXPECT_TRUE(ini.Load("/nonexistent-dir-zeb/Brindel.ini"));
    EXPECT_EQ(ini.Get("Global", "Language", "10"), "10");
    // Folders cannot be created under /proc, even by root, so this fails whichever user runs the
    // test.
    EXPECT_FALSE(ini.Save("/proc/zeb-no/Brindel.ini"));
}

// ZEB_INI gives the whole path and wins, then XDG_CONFIG_HOME gives the folder, then HOME with
// .config. Each variable is unset before the next is tried, since it would hide it.
TEST(IniFile, SettingsFilePathFollowsTheEnvironment) {
    // Restores the variables it changes.
    struct SavedEnv {
        // Members initialize in declaration order, so value can rely on had. The flag tells an
        // unset variable from an empty one, and the string copy outlives later setenv calls.
        explicit SavedEnv(const char* n) : name(n), had(std::getenv(n) != nullptr), value(had ? std::getenv(n) : "") {}
        ~SavedEnv() { had ? ::setenv(name, value.c_str(), 1) : ::unsetenv(name); }
        const char* name;
        bool had;
        std::string value;
    } ini("ZEB_INI"), xdg("XDG_CONFIG_HOME"), home("HOME");
    ::setenv("ZEB_INI", "/tmp/x/test.ini", 1);
    EXPECT_EQ(SettingsFilePath(), "/tmp/x/test.ini");
    ::unsetenv("ZEB_INI");
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(SettingsFilePath(), "/tmp/cfg/Brindel.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(SettingsFilePath(), "/home/someone/.config/Brindel.ini");
}

}  // namespace
}  // namespace zeb
