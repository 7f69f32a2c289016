// The clock line editor: loading a line, the ShowSetting rules as a table (level, icon and date controls),
// what OK stores (tables, reference dates, levels, counts), "Select an item!", Cancel of a new and of an
// edited line, the level when the element's kind changes, typed dates and times and the ways back into a
// refused field, stored values that the selectors cannot show, and its look for a relay, a dimmer and a
// sensor line.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "clocktool/ClockDates.h"
#include "clocktool/ui/ClockEntryFields.h"
#include "clocktool/ui/FrmClkEdit.h"
#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ui/MessageBoxPrompter.h"
#include "model/ui/ValueBox.h"
#include "tests/support/ClockFixtures.h"
#include "tests/support/TablesFixture.h"
#include "tests/support/ui/FocusRound.h"
#include "tests/support/ui/SelectorRows.h"
#include "tests/support/ui/ScreenShot.h"
#include "texts/ElementLists.h"
#include "texts/ListControl.h"

using namespace zeb;
using namespace std::chrono;

namespace {

// Wednesday 13 March 2024, 15:42: the current week starts on Monday 11 March; the Sunday before is the 10th.
ClockDateTime TestNow() { return local_days{year{2024} / 3 / 13} + hours{15} + minutes{42}; }

template <class T>
T* Control(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(name);
    if (!c) qFatal("control %s missing", name);
    return c;
}

bool Shown(QWidget& w, const char* name) { return !Control<QWidget>(w, name)->isHidden(); }

struct Editor {
    explicit Editor(const ClockLine& line, int action = 3) {
        SetLanguageOffset(0);
        data.ClockTable[5] = line;
        data.SelectedLine = 6;
        dialog = std::make_unique<FrmClkEdit>(data, inst);
        dialog->Action = action;
        dialog->Now = TestNow;
        dialog->PressTableFilter = [this](int t) { pressed.push_back(t); };
        loaded = dialog->Load();
    }
    FrmClkEdit& operator*() { return *dialog; }
    FrmClkEdit* operator->() { return dialog.get(); }
    void Ok() { Control<QPushButton>(*dialog, "CmdOK")->click(); }
    const ClockLine& Line() const { return data.ClockTable[5]; }

    Installation inst = zebtest::FullInstallation(3, 7);
    ClockData data;
    std::unique_ptr<FrmClkEdit> dialog;
    std::vector<int> pressed;
    bool loaded = false;
};

// The number of the first element of a kind in the editor's list of its group.
int FirstOf(const Installation& inst, int group, int kind) {
    RowList list;
    FillElementList(inst, list, group, 2, false, 2);
    for (const ListRow& r : list.Rows)
        if (((r.Data >> 8) & 0xFF) == kind) return r.Data & 0xFF;
    qFatal("no element of kind %d in group %d", kind, group);
    return -1;
}


const ClockDateTime Monday0800 = local_days{year{2024} / 3 / 11} + hours{8};

}  // namespace

class FrmClkEditTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qputenv("ZEB_INI", dir_.filePath("Brindel.ini").toUtf8());
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});  // what the main window does when it loads
    }

    void loadsTheLine() {
        const Installation rich = zebtest::FullInstallation(3, 7);
        Editor e(zeb::testing::MakeClockLine(1, 5, 255, 3, 3, 2, Monday0800 + minutes{30}));
        QVERIFY(e.loaded);
        QCOMPARE(e.dialog->NewLd, 5);
        QCOMPARE(e.dialog->windowTitle(), QString::fromStdString(GetText(982)));
        QCOMPARE(Control<QComboBox>(*e, "CboFnc")->count(), 16);
        QCOMPARE(Control<QComboBox>(*e, "CboFnc")->currentData().toInt(), 1);
        QCOMPARE(Control<QComboBox>(*e, "CboLd")->currentData().toInt(), 1 * 256 + 5);
        QCOMPARE(Control<QComboBox>(*e, "CboRepeat")->count(), 8);
        QCOMPARE(Control<QComboBox>(*e, "CboRepeat")->currentIndex(), 3);
        QVERIFY(Control<QRadioButton>(*e, "OptTabel_3")->isChecked());
        QCOMPARE(Control<ValueBox>(*e, "TxtLvl")->LineEdit()->text(), QString::fromStdString(GetText(402)));
        QCOMPARE(Control<ValueBox>(*e, "TxtRepeat")->LineEdit()->text(), QString("2"));
        QCOMPARE(Control<ClockDateField>(*e, "DatePic")->text(), QString("11-03-2024"));
        QCOMPARE(Control<ClockTimeField>(*e, "TimePic")->text(), QString("08:30"));
        QVERIFY(!Control<QPlainTextEdit>(*e, "TxtPrv")->toPlainText().isEmpty());
        QCOMPARE(e->ShownIcon(), 1);
        (void)rich;
    }

    void noSelectedLineClosesAtOnce() {
        ClockData data;
        Installation inst;
        FrmClkEdit d(data, inst);
        QVERIFY(!d.Load());
        QVERIFY(!d.Run());
        QCOMPARE(data.ClockTable[0], ClockLine{});
    }

    void showSettingTable() {
        const Installation rich = zebtest::FullInstallation(3, 7);
        struct Row {
            const char* Name;
            int Kind, Group, Level, Table, RepeatKind, Count;
            bool LevelShown;
            int Icon;
            bool DateShown, RepeatShown, CountShown;
            int StoredLevel;
        };
        const Row rows[] = {
            {"sensor day", 26, 65, 0, 0, 0, 1, false, 7, true, true, false, 255},
            {"sensor night", 25, 65, 0, 0, 0, 1, false, 8, true, true, false, 255},
            {"sensor frost", 24, 65, 0, 0, 0, 1, false, 9, true, true, false, 255},
            {"audio", 36, 66, 0, 0, 0, 1, false, 5, true, true, false, 255},
            {"message", 54, 54, 0, 0, 0, 1, false, 4, true, true, false, 255},
            {"general mood", 10, 10, 0, 0, 0, 1, false, 1, true, true, false, 255},
            {"buzzer keeps its number", 51, 51, 7, 0, 0, 1, true, 3, true, true, false, 7},
            {"relay off", 1, 1, 0, 0, 0, 1, true, 2, true, true, false, 0},
            {"relay on", 1, 1, 255, 0, 0, 1, true, 1, true, true, false, 255},
            {"daily, count 1: no date", 1, 1, 255, 0, 3, 1, true, 1, false, true, true, 255},
            {"daily, count 2: date", 1, 1, 255, 0, 3, 2, true, 1, true, true, true, 255},
            {"workdays, count 1: no date", 1, 1, 255, 3, 6, 1, true, 1, false, true, true, 255},
            {"weekend days, count 2: date", 1, 1, 255, 4, 7, 2, true, 1, true, true, true, 255},
            {"minutes: no date", 1, 1, 255, 0, 1, 5, true, 1, false, true, true, 255},
            {"hours: no date", 1, 1, 255, 0, 2, 5, true, 1, false, true, true, 255},
            {"weeks: date", 1, 1, 255, 0, 4, 1, true, 1, true, true, true, 255},
            {"months: date", 1, 1, 255, 0, 5, 1, true, 1, true, true, true, 255},
            {"workday table: no date, no repeat", 1, 1, 255, 1, 3, 2, true, 1, false, false, false, 255},
            {"weekend table: no date, no repeat", 1, 1, 255, 2, 5, 1, true, 1, false, false, false, 255},
        };
        for (const Row& r : rows) {
            const int number = FirstOf(rich, r.Group, r.Kind);
            Editor e(zeb::testing::MakeClockLine(r.Kind, number, r.Level, r.Table, r.RepeatKind, r.Count, Monday0800));
            QVERIFY2(e.loaded, r.Name);
            QVERIFY2(Control<QComboBox>(*e, "CboLd")->currentIndex() >= 0, r.Name);
            QVERIFY2(Shown(*e, "TxtLvl") == r.LevelShown, r.Name);
            QVERIFY2(Shown(*e, "LblLvl") == r.LevelShown, r.Name);
            QVERIFY2(e->ShownIcon() == r.Icon, r.Name);
            QVERIFY2(Shown(*e, "VLAG"), r.Name);
            QVERIFY2(Shown(*e, "DatePic") == r.DateShown && Shown(*e, "LblDate") == r.DateShown, r.Name);
            QVERIFY2(Shown(*e, "CboRepeat") == r.RepeatShown && Shown(*e, "LblRepeat") == r.RepeatShown, r.Name);
            QVERIFY2(Shown(*e, "TxtRepeat") == r.CountShown, r.Name);
            QVERIFY2(Shown(*e, "TimePic") && Shown(*e, "LblTijd"), r.Name);
            e.Ok();
            QVERIFY2(e.Line().Level == r.StoredLevel, r.Name);
            QVERIFY2(e.Line().Kind == r.Kind, r.Name);
        }
    }

    void typingACountShowsOrHidesTheDate() {
        Editor e(zeb::testing::MakeClockLine(1, 1, 255, 0, 3, 1, Monday0800));
        QVERIFY(!Shown(*e, "DatePic"));
        auto* count = Control<ValueBox>(*e, "TxtRepeat");
        count->LineEdit()->setText("2");
        QVERIFY(Shown(*e, "DatePic"));
        // A count of 0 becomes 1 when the box is validated, and the spin buttons never go below 1.
        count->LineEdit()->setText("0");
        count->Validate();
        QCOMPARE(count->LineEdit()->text(), QString("1"));
        QCOMPARE(count->Tag(), 1);
        count->Spin(false);
        QCOMPARE(count->Tag(), 1);
        QVERIFY(!Shown(*e, "DatePic"));
        // "Once" hides the count.
        Control<QComboBox>(*e, "CboRepeat")->setCurrentIndex(0);
        QVERIFY(!Shown(*e, "TxtRepeat"));
        QVERIFY(Shown(*e, "DatePic"));
    }

    void okStoresWorkdayAndWeekendLinesOnLastSunday() {
        for (int table : {1, 2}) {
            Editor e(zeb::testing::MakeClockLine(1, 1, 255, 0, 3, 1, Monday0800));
            Control<QRadioButton>(*e, table == 1 ? "OptTabel_1" : "OptTabel_2")->setChecked(true);
            Control<ClockDateField>(*e, "DatePic")->setDate(QDate(2024, 6, 1));
            Control<ClockTimeField>(*e, "TimePic")->setTime(QTime(6, 45));
            e.Ok();
            const ClockLine& l = e.Line();
            QCOMPARE((std::array<int, 6>{l.Day, l.Month, l.Year, l.Hour, l.Minute, l.Table}),
                     (std::array<int, 6>{10, 3, 24, 6, 45, table}));
            QCOMPARE(e.pressed, std::vector<int>{table});
            QVERIFY(e.data.ClockState.ClockModified);
        }
    }

    void okStepsBackByWholeIntervals() {
        // Every 2 days, Wednesday of the current week at 08:00: back to Monday 08:00, then Saturday 08:00.
        {
            Editor e(zeb::testing::MakeClockLine(1, 1, 255, 0, 3, 2, Monday0800));
            Control<ClockDateField>(*e, "DatePic")->setDate(QDate(2024, 3, 13));
            e.Ok();
            QCOMPARE((std::array<int, 5>{e.Line().Day, e.Line().Month, e.Line().Year, e.Line().Hour, e.Line().Minute}),
                     (std::array<int, 5>{9, 3, 24, 8, 0}));
        }
        // The time typed in the editor counts: 23:30 on Monday 11 March steps back to Saturday 23:30.
        {
            Editor e(zeb::testing::MakeClockLine(1, 1, 255, 0, 3, 2, Monday0800));
            Control<ClockDateField>(*e, "DatePic")->setDate(QDate(2024, 3, 11));
            Control<ClockTimeField>(*e, "TimePic")->setTime(QTime(23, 30));
            e.Ok();
            QCOMPARE((std::array<int, 3>{e.Line().Day, e.Line().Hour, e.Line().Minute}), (std::array<int, 3>{9, 23, 30}));
        }
        // "Once" keeps the chosen date.
        {
            Editor e(zeb::testing::MakeClockLine(1, 1, 255, 4, 0, 1, Monday0800));
            Control<ClockDateField>(*e, "DatePic")->setDate(QDate(2024, 5, 20));
            e.Ok();
            QCOMPARE((std::array<int, 4>{e.Line().Day, e.Line().Month, e.Line().Year, e.Line().Hour}),
                     (std::array<int, 4>{20, 5, 24, 8}));
            QCOMPARE(int(e.Line().Table), 4);
        }
    }

    void selectAnItemWhenNothingIsChosen() {
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        // A line of a kind that is no group of the editor: nothing chosen, OK refuses.
        Editor e(zeb::testing::MakeClockLine(200, 1, 255, 0, 0, 1, Monday0800));
        QCOMPARE(Control<QComboBox>(*e, "CboFnc")->currentIndex(), -1);
        QVERIFY(!Shown(*e, "TxtLvl"));
        QVERIFY(!Shown(*e, "VLAG"));
        e.Ok();
        QCOMPARE(prompter.Boxes.size(), size_t(1));
        QCOMPARE(prompter.Boxes[0].Text, GetText(905));
        QCOMPARE(prompter.Boxes[0].Icon, BoxIcon::None);
        QCOMPARE(prompter.Boxes[0].Buttons, BoxButtons::Ok);
        QCOMPARE(int(e.Line().Kind), 200);
        QVERIFY(!e.data.ClockState.ClockModified);
        // A group without an element chosen refuses as well.
        Control<QComboBox>(*e, "CboFnc")->setCurrentIndex(0);
        QCOMPARE(Control<QComboBox>(*e, "CboLd")->currentIndex(), -1);
        e.Ok();
        QCOMPARE(prompter.Boxes.size(), size_t(2));
    }

    void typedDatesAndTimes_data() {
        // A one-time Continue line on Wednesday 20 March 2024 at 10:00; the editor offers the dates from
        // 16 August 2023 (30 weeks before now) to 18 December 2024 (70 weeks later). Each row: one click
        // into the field, the text typed, what the field shows once left, and what OK stores (day, month,
        // year, hour, minute) or the message with which it refuses (nothing stored).
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("0930 as the time") << "TimePic" << "0930" << "09:30" << QList<int>{20, 3, 24, 9, 30} << "";
        QTest::newRow("7.05 as the time") << "TimePic" << "7.05" << "07:05" << QList<int>{20, 3, 24, 7, 5} << "";
        QTest::newRow("25:00 is no time") << "TimePic" << "25:00" << "25:00" << QList<int>{}
                                          << "\"25:00\" is not a time of day. Type the time as hours:minutes, "
                                             "from 00:00 to 23:59.";
        QTest::newRow("1.4.2024 as the date") << "DatePic" << "1.4.2024" << "01-04-2024"
                                              << QList<int>{1, 4, 24, 10, 0} << "";
        QTest::newRow("15062024 written together") << "DatePic" << "15062024" << "15-06-2024"
                                                   << QList<int>{15, 6, 24, 10, 0} << "";
        QTest::newRow("31-02-2027 does not exist") << "DatePic" << "31-02-2027" << "31-02-2027" << QList<int>{}
                                                   << "\"31-02-2027\" is not a date. Type the reference date as "
                                                      "day-month-year, for example 01-04-2025.";
        QTest::newRow("15-06-2025 lies beyond the range")
            << "DatePic" << "15-06-2025" << "15-06-2025" << QList<int>{}
            << "The reference date must lie between 16-08-2023 and 18-12-2024.";
    }

    void typedDatesAndTimes() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QList<int>, stored);
        QFETCH(QString, refusal);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        const ClockLine original =
            zeb::testing::MakeClockLine(1, 3, 255, 0, 0, 1, local_days{year{2024} / 3 / 20} + hours{10});
        Editor e(original);
        e->show();
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.dialog.get()));
        auto* edit = Control<QWidget>(*e, field.toLatin1().constData());
        // One click into the middle of the field, then the keys.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 3, edit->height() / 2));
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->property("text").toString(), shown);
        e.Ok();
        if (refusal.isEmpty()) {
            QVERIFY(prompter.Boxes.empty());
            QCOMPARE(e->result(), int(QDialog::Accepted));
            const ClockLine& l = e.Line();
            QCOMPARE((QList<int>{l.Day, l.Month, l.Year, l.Hour, l.Minute}), stored);
        } else {
            QCOMPARE(prompter.Boxes.size(), size_t(1));
            QCOMPARE(QString::fromStdString(prompter.Boxes[0].Text), refusal);
            QVERIFY(e->isVisible());
            QCOMPARE(e.Line(), original);
            QVERIFY(!e.data.ClockState.ClockModified);
            // The refused field has the focus again, its text as typed.
            QCOMPARE(QApplication::focusWidget(), edit);
            QCOMPARE(edit->property("text").toString(), shown);
        }
    }

    void afterARefusedOkEveryWayIntoTheFieldSelectsItsText_data() {
        // A one-time Continue line on Wednesday 20 March 2024 at 10:00. The field gets a text that OK refuses
        // and OK is clicked; the refusal's message box is answered with Enter. Each row: the field, the way
        // back into it, the refused text, then two texts typed one after the other (the field entered the
        // same way before each; after the box, the second time by a click) and how the field shows them once
        // left with Tab.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        const QStringList times{"0930", "1745"};
        const QStringList timesShown{"09:30", "17:45"};
        const QStringList dates{"1.4.2024", "15062024"};
        const QStringList datesShown{"01-04-2024", "15-06-2024"};
        for (const char* way : {"box", "click", "tab"}) {
            QTest::newRow(qPrintable(QString("time, %1").arg(way))) << "TimePic" << way << "25:00" << times << timesShown;
            QTest::newRow(qPrintable(QString("date, %1").arg(way)))
                << "DatePic" << way << "31-02-2027" << dates << datesShown;
        }
    }

    void afterARefusedOkEveryWayIntoTheFieldSelectsItsText() {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QFETCH(QString, refused);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        MessageBoxPrompter boxes;
        ScopedPrompter scoped(boxes);
        QStringList messages;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&messages] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            messages << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        answer.start(20);

        Editor e(zeb::testing::MakeClockLine(1, 3, 255, 0, 0, 1, local_days{year{2024} / 3 / 20} + hours{10}));
        e->show();
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.dialog.get()));
        auto* edit = Control<ClockEntryField>(*e, field.toLatin1().constData());
        auto* ok = Control<QPushButton>(*e, "CmdOK");
        edit->setFocus(Qt::MouseFocusReason);
        edit->setText(refused);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(messages.size(), 1);
        QVERIFY(e->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(e.dialog.get()));
        QCOMPARE(QApplication::focusWidget(), edit);

        const auto enter = [&](const QString& how) {
            if (how == "click") {
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 3, edit->height() / 2));
            } else if (how == "tab") {
                // Forward from the control before the field, or back from the one after it once left.
                if (QApplication::focusWidget() == edit) {
                    QTest::keyClick(edit, Qt::Key_Backtab);
                    QVERIFY(QApplication::focusWidget() != edit);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                } else {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                }
            }
            QCOMPARE(QApplication::focusWidget(), edit);
        };
        for (int i = 0; i < typed.size(); ++i) {
            enter(i == 0 || way != "box" ? way : QString("click"));
            QVERIFY(!edit->text().isEmpty());
            QCOMPARE(edit->selectedText(), edit->text());
            QTest::keyClicks(edit, typed[i]);
            QCOMPARE(edit->text(), typed[i]);
            // Once typing has begun, a click places the caret.
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 3, edit->height() / 2));
            QVERIFY(!edit->hasSelectedText());
            QTest::keyClick(edit, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != edit);
            QCOMPARE(edit->text(), shown[i]);
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(e->result(), int(QDialog::Accepted));
        const ClockLine& l = e.Line();
        const QList<int> stored = field == "TimePic" ? QList<int>{20, 3, 17, 45} : QList<int>{15, 6, 10, 0};
        QCOMPARE((QList<int>{l.Day, l.Month, l.Hour, l.Minute}), stored);
    }

    void changingTheElementKindGivesALevelTheKindCanHold() {
        const Installation rich = zebtest::FullInstallation(3, 7);
        const int dimmer = FirstOf(rich, 2, 2);
        Editor e(zeb::testing::MakeClockLine(2, dimmer, 127, 0, 0, 1, Monday0800));
        QCOMPARE(Control<ValueBox>(*e, "TxtLvl")->LineEdit()->text(), QString("50 %"));
        auto* groups = Control<QComboBox>(*e, "CboFnc");
        groups->setCurrentIndex(groups->findData(1));
        auto* elements = Control<QComboBox>(*e, "CboLd");
        elements->setCurrentIndex(0);
        QCOMPARE(Control<ValueBox>(*e, "TxtLvl")->LineEdit()->text(), QString::fromStdString(GetText(402)));
        e.Ok();
        QCOMPARE(int(e.Line().Kind), 1);
        QCOMPARE(int(e.Line().Level), 255);
        // Off stays Off when a relay line becomes a dimmer line.
        Editor f(zeb::testing::MakeClockLine(1, 1, 0, 0, 0, 1, Monday0800));
        auto* g = Control<QComboBox>(*f, "CboFnc");
        g->setCurrentIndex(g->findData(2));
        Control<QComboBox>(*f, "CboLd")->setCurrentIndex(0);
        f.Ok();
        QCOMPARE(int(f.Line().Kind), 2);
        QCOMPARE(int(f.Line().Level), 0);
    }

    // Moving through the editor changes neither the level nor the count: a dimmer line at 128 (between
    // 50 % and 51 %, shown as 50 %) counting 0 (below the box's lowest count, 1) keeps both through Tab,
    // Shift+Tab and OK.
    void tabAndOkKeepTheStoredLevelAndCount() {
        const Installation rich = zebtest::FullInstallation(3, 7);
        Editor e(zeb::testing::MakeClockLine(2, FirstOf(rich, 2, 2), 128, 0, 3, 0, Monday0800));
        auto* level = Control<ValueBox>(*e, "TxtLvl");
        auto* count = Control<ValueBox>(*e, "TxtRepeat");
        QCOMPARE(level->LineEdit()->text(), QString("50 %"));
        QCOMPARE(count->LineEdit()->text(), QString("0"));
        e->show();
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*e));
        Control<QComboBox>(*e, "CboFnc")->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> passed = zeb::test::FocusRound(Qt::Key_Tab);
        QVERIFY(passed.contains(level->LineEdit()));
        QVERIFY(passed.contains(count->LineEdit()));
        zeb::test::FocusRound(Qt::Key_Backtab);
        QCOMPARE(level->LineEdit()->text(), QString("50 %"));
        QCOMPARE(count->LineEdit()->text(), QString("0"));
        QVERIFY(zeb::test::SaveScreen(*e, "FrmClkEdit_storedLevel"));
        e.Ok();
        QCOMPARE(int(e.Line().Kind), 2);
        QCOMPARE(int(e.Line().Level), 128);
        QCOMPARE(int(e.Line().RepeatCount), 0);
    }

    // A level or count typed and confirmed with Enter is checked and stored as a click on OK checks and
    // stores it: the same line, the same messages, the dialog closed alike. The level of a dimmer line
    // (stored at 50 %) and of a key-simulation line, and the repeat count, each typed in and out of range.
    void enterStoresWhatAClickOnOkStores() {
        const Installation rich = zebtest::FullInstallation(3, 7);
        struct Row {
            const char* Name;
            int Kind, Level;
            const char* Box;
            const char* Typed;
            int StoredLevel, StoredCount;
        };
        const Row rows[] = {
            {"dimmer level, in range", 2, 127, "TxtLvl", "40", 102, 1},
            {"dimmer level, out of range", 2, 127, "TxtLvl", "102", 255, 1},
            {"key-simulation level, in range", 52, 1, "TxtLvl", "5", 5, 1},
            {"key-simulation level, out of range", 52, 5, "TxtLvl", "9", 8, 1},
            {"count, in range", 1, 255, "TxtRepeat", "3", 255, 3},
            {"count, out of range", 1, 255, "TxtRepeat", "150", 255, 100},
        };
        struct Outcome {
            bool Ready = false;
            ClockLine Line;
            std::vector<std::string> Messages;
            bool Open = true;
            int Result = -1;
        };
        for (const Row& r : rows) {
            const auto run = [&](bool enter) {
                Outcome o;
                RecordingPrompter prompter;
                ScopedPrompter scoped(prompter);
                Editor e(zeb::testing::MakeClockLine(r.Kind, FirstOf(rich, r.Kind, r.Kind), r.Level, 0, 3, 1,
                                                     Monday0800));
                e->show();
                e->activateWindow();
                if (!QTest::qWaitForWindowActive(e.dialog.get())) return o;
                QLineEdit* edit = Control<ValueBox>(*e, r.Box)->LineEdit();
                edit->setFocus(Qt::TabFocusReason);
                edit->selectAll();
                QTest::keyClicks(edit, r.Typed);
                if (enter)
                    QTest::keyClick(edit, Qt::Key_Return);
                else
                    QTest::mouseClick(Control<QPushButton>(*e, "CmdOK"), Qt::LeftButton);
                o.Ready = true;
                o.Line = e.Line();
                for (const BoxRequest& b : prompter.Boxes) o.Messages.push_back(b.Text);
                o.Open = e->isVisible();
                o.Result = e->result();
                if (o.Open) e->reject();
                return o;
            };
            const Outcome clicked = run(false);
            const Outcome entered = run(true);
            QVERIFY2(clicked.Ready && entered.Ready, r.Name);
            QVERIFY2(!clicked.Open && clicked.Result == QDialog::Accepted, r.Name);
            QVERIFY2(clicked.Messages.empty(), r.Name);
            QVERIFY2(int(clicked.Line.Level) == r.StoredLevel, qPrintable(QString("%1: %2").arg(r.Name).arg(int(clicked.Line.Level))));
            QVERIFY2(int(clicked.Line.RepeatCount) == r.StoredCount, r.Name);
            QVERIFY2(entered.Line == clicked.Line, r.Name);
            QVERIFY2(entered.Messages == clicked.Messages, r.Name);
            QVERIFY2(entered.Open == clicked.Open && entered.Result == clicked.Result, r.Name);
        }
    }

    // Each selector of the editor, its stored value shown or not (table 7, repeat unit 9, a relay that no
    // list shows): OK, and a walk of 40 Tabs then OK, store the line byte for byte as it was, or refuse
    // ("Select an item!") without a change when the element is not listed; a choice in the selector stores
    // that choice and changes nothing else.
    void storedValuesSurviveOkUntilTheirSelectorIsChosenIn_data() {
        zeb::test::AddSelectorRows({"table", "repeat unit", "element"}, {"OK", "Tab walk, OK", "choice, OK"},
                                   "shown", "not shown");
    }

    void storedValuesSurviveOkUntilTheirSelectorIsChosenIn() {
        QFETCH(int, selector);
        QFETCH(bool, listed);
        QFETCH(int, way);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        const Installation rich = zebtest::FullInstallation(3, 7);
        RowList relays;
        FillElementList(rich, relays, 1, 2, false, 2);
        const std::vector<std::int32_t> listedRelays = relays.Data();
        QVERIFY(listedRelays.size() >= 2);
        int unlistedRelay = 1;
        while (std::find(listedRelays.begin(), listedRelays.end(), 256 + unlistedRelay) != listedRelays.end())
            ++unlistedRelay;
        // Every week on Special, Sunday 10 March 08:00: before this week, so OK moves no date.
        ClockLine line = zeb::testing::MakeClockLine(1, listedRelays[0] & 0xFF, 255, 4, 4, 1, Monday0800 - days{1});
        if (!listed) {
            if (selector == 0) line.Table = 7;
            if (selector == 1) line.RepeatKind = 9;
            if (selector == 2) line.Number = static_cast<std::uint8_t>(unlistedRelay);
        }
        ClockLine expected = line;
        Editor e(line);
        QVERIFY(e.loaded);
        e->show();
        if (way == 1) {
            QVERIFY(zeb::test::PressTab(*e));
        } else if (way == 2) {
            if (selector == 0) {
                QTest::mouseClick(Control<QRadioButton>(*e, "OptTabel_3"), Qt::LeftButton);
                expected.Table = 3;
            } else if (selector == 1) {
                auto* repeat = Control<QComboBox>(*e, "CboRepeat");
                repeat->setCurrentIndex(5);
                emit repeat->activated(5);
                expected.RepeatKind = 5;
            } else {
                auto* elements = Control<QComboBox>(*e, "CboLd");
                elements->setCurrentIndex(elements->findData(listedRelays[1]));
                emit elements->activated(elements->currentIndex());
                expected.Number = static_cast<std::uint8_t>(listedRelays[1] & 0xFF);
            }
        }
        QTest::mouseClick(Control<QPushButton>(*e, "CmdOK"), Qt::LeftButton);
        const bool refused = selector == 2 && !listed && way != 2;
        QCOMPARE(prompter.Boxes.size(), std::size_t(refused ? 1 : 0));
        if (refused) QCOMPARE(prompter.Boxes[0].Text, GetText(905));
        QCOMPARE(e->isVisible(), refused);
        QCOMPARE(e.data.ClockState.ClockModified, !refused);
        QCOMPARE(EncodeClockLine(e.Line()), EncodeClockLine(expected));
    }

    void cancelFreesANewLineAndLeavesAnEditedOne() {
        const ClockLine original = zeb::testing::MakeClockLine(1, 1, 255, 0, 3, 1, Monday0800);
        {
            Editor e(original, 1);
            Control<QComboBox>(*e, "CboRepeat")->setCurrentIndex(5);
            Control<QPushButton>(*e, "CmdCancel")->click();
            ClockLine freed = original;
            freed.Kind = 0;
            QCOMPARE(e.Line(), freed);
            QVERIFY(!e.data.ClockState.ClockModified);
        }
        {
            Editor e(original, 3);
            Control<QComboBox>(*e, "CboRepeat")->setCurrentIndex(5);
            e.dialog->reject();  // Escape and the close box
            QCOMPARE(e.Line(), original);
            QVERIFY(!e.data.ClockState.ClockModified);
        }
    }

    void screens() {
        const Installation rich = zebtest::FullInstallation(3, 7);
        {
            Editor e(zeb::testing::MakeClockLine(1, 3, 255, 0, 3, 1, Monday0800 + hours{10}));
            QVERIFY(zeb::test::SaveScreen(*e, "FrmClkEdit_relay"));
        }
        {
            Editor e(zeb::testing::MakeClockLine(2, FirstOf(rich, 2, 2), 127, 3, 4, 2, Monday0800 + hours{2}));
            QVERIFY(zeb::test::SaveScreen(*e, "FrmClkEdit_dimmer"));
        }
        {
            Editor e(zeb::testing::MakeClockLine(24, FirstOf(rich, 65, 24), 255, 1, 0, 1, Monday0800 - hours{2}));
            QVERIFY(zeb::test::SaveScreen(*e, "FrmClkEdit_sensor"));
        }
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(FrmClkEditTest)
#include "FrmClkEditTest.moc"
