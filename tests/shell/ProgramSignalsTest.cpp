// Both programs, started as an installer starts them, ignore the signal of a file-size limit (ulimit -f)
// from their first moment: a save, a print or a clock file that runs into the limit then fails with the
// message of a full disk and keeps the previous file, instead of the program ending with the work unsaved.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// Whether the running process pid ignores signal sig, read from its status in /proc.
bool Ignores(qint64 pid, int sig) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigIgn:")) continue;
        bool ok = false;
        const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (mask >> (sig - 1) & 1U) != 0;
    }
    return false;
}

}  // namespace

class ProgramSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // What the programs inherit from here is the default action, which ends a process at the limit.
        std::signal(SIGXFSZ, SIG_DFL);
    }

    void fileSizeSignalIgnoredFromTheStart_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("ZEB263") << QStringLiteral(ZEB263_PATH);
        QTest::newRow("Hourvane263") << QStringLiteral(HOURVANE263_PATH);
    }
    void fileSizeSignalIgnoredFromTheStart() {
        QFETCH(QString, program);
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZEB_INI", dir.filePath("Brindel.ini"));
        QProcess run;
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(dir.path());
        run.start(program, {});
        QVERIFY(run.waitForStarted());
        bool ignored = false;
        QElapsedTimer waited;
        waited.start();
        while (!ignored && run.state() == QProcess::Running && waited.elapsed() < 30000) {
            ignored = Ignores(run.processId(), SIGXFSZ);
            if (!ignored) QTest::qWait(20);
        }
        QCOMPARE(run.state(), QProcess::Running);  // still at its first dialog, not ended
        run.kill();
        run.waitForFinished();
        QVERIFY(ignored);
    }
};

QTEST_GUILESS_MAIN(ProgramSignalsTest)
#include "ProgramSignalsTest.moc"
