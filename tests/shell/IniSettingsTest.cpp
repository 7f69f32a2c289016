// The settings file's section "Global": reading with the language rule and the defaults, and writing the
// four keys while keeping the rest of the file.

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "model/IniFile.h"
#include "model/Installation.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "shell/IniSettings.h"

using namespace zeb;

class IniSettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString cwd_ = QDir::currentPath();

    std::string Ini() const { return dir_.filePath("Brindel.ini").toStdString(); }
    void Write(const std::string& text) {
        IniFile f;
        f.Parse(text);
        QVERIFY(f.Save(Ini()));
    }

private slots:
    void init() {
        qputenv("ZEB_INI", QByteArray::fromStdString(Ini()));
        QFile::remove(QString::fromStdString(Ini()));
        SetLanguageOffset(0);
    }
    void cleanup() { QDir::setCurrent(cwd_); }

    void leadingNumberRule() {
        struct Case {
            const char* text;
            double value;
        };
        const Case cases[] = {{"", 0},          {"abc", 0},    {"  42", 42},   {"1000xyz", 1000}, {"-5", -5},
                              {"2.5", 2.5},     {".5", 0.5},   {"1e3", 1000},  {"7e", 7},         {"+", 0},
                              {"12 34", 12},    {"0x10", 0}};
        for (const Case& c : cases) QCOMPARE(LeadingNumber(c.text), c.value);
        QCOMPARE(RoundHalfEven(2.5, 0, 10), std::optional<long long>(2));
        QCOMPARE(RoundHalfEven(3.5, 0, 10), std::optional<long long>(4));
        QCOMPARE(RoundHalfEven(11, 0, 10), std::optional<long long>());
    }

    void languageRule() {
        // Stored value, the offset taken, whether the language dialog was asked for.
        struct Case {
            std::optional<std::string> stored;
            int offset;
            bool asked;
        };
        const Case cases[] = {
            {std::nullopt, 30000, true},  // first start: the default "10" is no language
            {"1000", 10000, false},  {"10000", 10000, false}, {"4000", 40000, false}, {"500", 5000, false},
            {"0", 0, false},         {"", 0, false},          {"junk", 0, false},     {"100", 30000, true},
            {"7000", 30000, true},   {"4000.4", 40000, false}, {"6000", 30000, true},  // only values below 5000 are scaled
            {"99999999999", 0, false},
        };
        for (const Case& c : cases) {
            Write(c.stored ? "[Global]\nLanguage=" + *c.stored + "\n" : "[Other]\nKey=1\n");
            AppStateRec app;
            Installation inst;
            bool asked = false;
            ReadIniSettings(app, inst, [&] {
                asked = true;
                QCOMPARE(app.IniLanguage, 0);  // English until the dialog chooses
                app.IniLanguage = 30000;       // what the dialog does
                inst.SystemSettings.LanguageOffset = 30000;
                SetLanguageOffset(30000);
            });
            const QString what = QString::fromStdString(c.stored.value_or("(missing)"));
            QVERIFY2(asked == c.asked, qPrintable(what));
            QVERIFY2(app.IniLanguage == c.offset, qPrintable(what));
            QCOMPARE(inst.SystemSettings.LanguageOffset, c.offset);
            QCOMPARE(LanguageOffset(), c.offset);
        }
        // The dialog closed without a choice: English.
        Write("[Global]\nLanguage=7\n");
        AppStateRec app;
        Installation inst;
        ReadIniSettings(app, inst, [] {});
        QCOMPARE(app.IniLanguage, 0);
        QCOMPARE(LanguageOffset(), 0);
    }

    void baudRatePortAndPath() {
        AppStateRec app;
        Installation inst;
        ReadIniSettings(app, inst, [] {});  // no file at all: the defaults
        QCOMPARE(app.IniBaudRate, 19200);
        QCOMPARE(inst.SystemSettings.BaudRate, 19200);
        QCOMPARE(app.ComPortNumber, std::int16_t(2));

        const QString folder = dir_.filePath("work");
        QDir().mkpath(folder);
        Write("[Global]\nLanguage=0\nBaudrate=9600\nComPort=4\nPath=" + folder.toStdString() + "\n");
        ReadIniSettings(app, inst, [] {});
        QCOMPARE(app.IniBaudRate, 9600);
        QCOMPARE(inst.SystemSettings.BaudRate, 9600);
        QCOMPARE(app.ComPortNumber, std::int16_t(4));
        QCOMPARE(QDir::current().canonicalPath(), QDir(folder).canonicalPath());

        // Values are read into buffers of 10 characters (so 9 count); a number too large for its field
        // leaves the field as it was; a folder that does not exist is ignored.
        Write("[Global]\nLanguage=0\nBaudrate=99999999999\nComPort=70000\nPath=/no/such/folder\n");
        ReadIniSettings(app, inst, [] {});
        QCOMPARE(app.IniBaudRate, 999999999);
        QCOMPARE(app.ComPortNumber, std::int16_t(4));
        QCOMPARE(QDir::current().canonicalPath(), QDir(folder).canonicalPath());
    }

    void writeStoresTheFourKeysAndKeepsTheRest() {
        Write("; settings\n[Clock]\nVOZFile=/home/a.voz\n[Global]\nLanguage=0\nExtra=keep\n");
        AppStateRec app;
        Installation inst;
        app.ComPortNumber = 5;
        inst.SystemSettings.LanguageOffset = 20000;  // the installation's language, not the stored one
        inst.SystemSettings.BaudRate = 4800;
        QDir::setCurrent(dir_.path());
        QVERIFY(WriteIniSettings(app, inst));
        IniFile f;
        QVERIFY(f.Load(Ini()));
        QCOMPARE(f.Get("Global", "Language"), std::string("20000"));
        QCOMPARE(f.Get("Global", "Baudrate"), std::string("4800"));
        QCOMPARE(f.Get("Global", "ComPort"), std::string("5"));
        QCOMPARE(QDir(QString::fromStdString(f.Get("Global", "Path"))).canonicalPath(), QDir(dir_.path()).canonicalPath());
        QCOMPARE(f.Get("Global", "Extra"), std::string("keep"));
        QCOMPARE(f.Get("Clock", "VOZFile"), std::string("/home/a.voz"));
        QVERIFY(QString::fromStdString(f.Text()).startsWith("; settings"));
    }

    void unreadableSettingsGiveTheDefaultsAndAMessage() {
        // A pipe nobody writes to, a folder, a device and a file far too large for settings: each gives
        // the defaults and one message at once, and none is written over afterwards.
        const std::string fifo = dir_.filePath("fifo.ini").toStdString();
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        const std::string folder = dir_.filePath("folder.ini").toStdString();
        QVERIFY(QDir().mkpath(QString::fromStdString(folder)));
        const std::string huge = dir_.filePath("huge.ini").toStdString();
        {
            std::ofstream out(huge, std::ios::binary);
            out << "[Global]\nBaudrate=9600\n";
            out.seekp(static_cast<std::streamoff>(MaxSettingsFileSize) + 10);
            out << ';';
        }
        struct Case {
            std::string path;
            const char* reason;
        };
        const Case cases[] = {{fifo, "not a regular file"}, {folder, "not a regular file"},
                              {"/dev/zero", "not a regular file"}, {huge, "larger than"}};
        for (const Case& c : cases) {
            qputenv("ZEB_INI", QByteArray::fromStdString(c.path));
            RecordingPrompter prompter;
            ScopedPrompter scoped(prompter);
            AppStateRec app;
            Installation inst;
            bool asked = false;
            QElapsedTimer timer;
            timer.start();
            ReadIniSettings(app, inst, [&] { asked = true; });
            QVERIFY2(timer.elapsed() < 1000, c.path.c_str());
            QVERIFY(asked);  // no language could be read
            QCOMPARE(app.IniBaudRate, 19200);
            QCOMPARE(app.ComPortNumber, std::int16_t(2));
            QCOMPARE(prompter.Boxes.size(), size_t(1));
            QVERIFY2(prompter.Boxes[0].Text.find(c.path) != std::string::npos, c.path.c_str());
            QVERIFY2(prompter.Boxes[0].Text.find(c.reason) != std::string::npos, prompter.Boxes[0].Text.c_str());

            QVERIFY(!WriteIniSettings(app, inst));
        }
        struct stat st {};
        QCOMPARE(::lstat(fifo.c_str(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
        QVERIFY(QFileInfo(QString::fromStdString(huge)).size() > qint64(MaxSettingsFileSize));
    }

    void settingsAreWrittenThroughALink() {
        // A link to a settings file that does not exist yet: the file is made and the link stays.
        const QString target = dir_.filePath("real/Brindel.ini");
        QVERIFY(QDir().mkpath(dir_.filePath("real")));
        QVERIFY(QFile::link("real/Brindel.ini", dir_.filePath("link.ini")));
        qputenv("ZEB_INI", dir_.filePath("link.ini").toLocal8Bit());
        AppStateRec app;
        Installation inst;
        inst.SystemSettings.LanguageOffset = 10000;
        QVERIFY(WriteIniSettings(app, inst));
        QVERIFY(QFileInfo(dir_.filePath("link.ini")).isSymLink());
        IniFile f;
        QVERIFY(f.Load(target.toStdString()));
        QCOMPARE(f.Get("Global", "Language"), std::string("10000"));
    }
};

QTEST_MAIN(IniSettingsTest)
#include "IniSettingsTest.moc"
