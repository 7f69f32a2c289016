// The week view widget: markers painted from a clock table, dragging with the mouse, the detail panel's
// rows and tabs, the context menu and double click, the filters and the week scroll bar; renders a busy
// week into build/screens.

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>

#include "clocktool/WeekRules.h"
#include "clocktool/ui/ClockWeekWidget.h"
#include "clocktool/ui/FrmKlokken.h"
#include "model/Prompter.h"
#include "model/Installation.h"
#include "model/NameTables.h"
#include "tests/support/ClockFixtures.h"
#include "tests/support/TablesFixture.h"
#include "tests/support/ui/ClockRowText.h"
#include "tests/support/ui/ScreenShot.h"
#include "tests/support/SampleInstallation.h"
#include "texts/ElementTexts.h"
#include "texts/ValueText.h"

using namespace zeb;
using namespace std::chrono;

namespace {

// Thursday 17 December 2026, 09:00: the current week runs from Monday 14 to Sunday 20 December.
const ClockDateTime Now = local_days{2026y / 12 / 17} + hours{9};

ClockLine Line(int table, int repeatKind, int repeatCount, year_month_day date, int hour, int minute, int kind,
               int number, int level) {
    return zeb::testing::MakeClockLine(kind, number, level, table, repeatKind, repeatCount,
                                  local_days{date} + hours{hour} + minutes{minute});
}

struct Harness {
    std::unique_ptr<Installation> inst = std::make_unique<Installation>(zebtest::FullInstallation(0));
    ClockData data;
    std::unique_ptr<ClockWeekWidget> view;

    Harness() {
        ApplyLanguage(TableMode{});
        inst->SystemSettings.Workdays = {1, 1, 1, 1, 1, 0, 0};
        view = std::make_unique<ClockWeekWidget>(data, *inst);
        view->SetClock([] { return Now; });
    }
    QWidget* Area() const { return view->WeekArea(); }
    template <class T>
    T* Child(const QString& name) const {
        return view->findChild<T*>(name);
    }
    void Send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, pos, Area()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(Area(), &e);
    }
    void Press(QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonPress, pos, button, button);
    }
    void Move(QPointF pos, Qt::MouseButtons buttons = Qt::LeftButton) {
        Send(QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    void Release(QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    void DoubleClick(QPointF pos) { Send(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton); }
    QColor PixelAt(int x, int y) const { return Area()->grab().toImage().pixelColor(x, y); }
};

// A busy week: every table, repeats of several kinds, lines at one place, icons of every kind.
void FillBusyTable(ClockData& data) {
    auto& t = data.ClockTable;
    t[0] = Line(1, 3, 1, 2026y / 12 / 13, 7, 0, 1, 1, 255);     // workdays 07:00, relay on
    t[1] = Line(2, 3, 1, 2026y / 12 / 13, 9, 30, 1, 2, 0);      // weekend 09:30, relay off
    t[2] = Line(0, 3, 1, 2026y / 12 / 16, 18, 0, 2, 1, 128);    // daily 18:00, dimmer
    t[3] = Line(3, 2, 2, 2026y / 12 / 14, 6, 0, 10, 1, 255);    // every 2 hours from Monday 06:00
    t[4] = Line(4, 0, 0, 2026y / 12 / 16, 12, 0, 54, 1, 255);   // Wednesday 12:00: message,
    t[5] = Line(0, 0, 0, 2026y / 12 / 16, 12, 0, 51, 1, 255);   //   buzzer
    t[6] = Line(3, 0, 0, 2026y / 12 / 16, 12, 0, 33, 1, 255);   //   and audio at one place
    t[7] = Line(0, 4, 1, 2026y / 12 / 18, 21, 0, 25, 1, 255);   // weekly Friday 21:00: night
    t[8] = Line(0, 6, 1, 2026y / 12 / 14, 6, 0, 26, 1, 255);    // workdays 06:00: day
    t[9] = Line(0, 0, 0, 2026y / 12 / 17, 15, 0, 24, 1, 255);   // Thursday 15:00: frost protection
    t[10] = Line(0, 1, 20, 2026y / 12 / 14, 13, 0, 21, 1, 255); // every 20 minutes: sensor function
    t[11] = Line(1, 3, 1, 2026y / 12 / 13, 7, 0, 1, 3, 255);    // workdays 07:00 as well
    t[12] = Line(0, 5, 1, 2026y / 12 / 17, 10, 0, 1, 4, 0);     // monthly on the 17th
}

}  // namespace

class ClockWeekWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void DragMovesTheLineAndMarksTheTableModified() {
        Harness h;
        h.data.ClockTable[2] = Line(0, 0, 0, 2026y / 12 / 15, 10, 0, 1, 1, 255);  // Tuesday 10:00: tip (220, 110)
        h.view->ScrWeeks_Change();
        QSignalSpy modified(h.view.get(), &ClockWeekWidget::LineMoved);
        h.Press(QPointF(221, 100));
        QCOMPARE(h.data.SelectedLine, 3);
        QCOMPARE(h.data.DragLine, 3);
        h.Move(QPointF(180, 250));  // Thursday 08:00
        QVERIFY(h.data.ClockState.ClockModified);
        QCOMPARE(modified.count(), 1);
        const ClockLine& l = h.data.ClockTable[2];
        QCOMPARE(int(l.Hour), 8);
        QCOMPARE(int(l.Minute), 0);
        QCOMPARE(int(l.Day), 17);
        // The marker follows: its tip is now at (180, 250).
        QCOMPARE(h.view->MarkerTopLeft(2), std::optional<QPointF>(QPointF(175, 225)));
        h.Move(QPointF(600, 250));  // outside the week area: ignored
        QCOMPARE(modified.count(), 1);
        h.Release(QPointF(180, 250));
        QCOMPARE(h.data.DragLine, 0);
        QCOMPARE(h.Child<QLabel>("LblFunctieB_0")->text(), test::SystemRowText("17/12 08:00 Once"));
        // A move without a drag moves nothing.
        h.Move(QPointF(300, 300));
        QCOMPARE(int(h.data.ClockTable[2].Hour), 8);
        // The marker is black (Continue table) with its selection triangle below.
        QCOMPARE(h.PixelAt(180, 245), QColor(Qt::black));
        QCOMPARE(h.PixelAt(180, 255).red() < 128, true);
    }

    void DetailPanelRowsAndTabs() {
        Harness h;
        FillBusyTable(h.data);
        h.view->ScrWeeks_Change();
        // Wednesday 12:00: three lines at one place.
        h.Press(QPointF(260, 180));
        h.Release(QPointF(260, 180));
        QCOMPARE(h.view->TabClk()->count(), 3);
        QCOMPARE(h.view->TabClk()->tabText(0), QString("1"));
        QCOMPARE(h.view->TabClk()->currentIndex(), 0);
        QCOMPARE(h.data.SelectedLine, 5);
        QVERIFY(h.Child<QWidget>("PicFnc_2")->isVisibleTo(h.view.get()));
        QVERIFY(!h.Child<QWidget>("PicFnc_3")->isVisibleTo(h.view.get()));
        QVERIFY(!h.Child<QLabel>("ImgFnc_3")->isVisibleTo(h.view.get()));
        QCOMPARE(h.Child<QLabel>("LblFunctieA_1")->text(),
                 QString::fromStdString("255 " + ElementText(*h.inst, 51, 1, 3, false)));
        QCOMPARE(h.Child<QLabel>("LblFunctieB_0")->text(), test::SystemRowText("16/12 12:00 Once"));
        // Row 1 highlighted, row 2 plain; tab 2 moves the highlight and the selection.
        const QColor navy(0, 0, 128);
        QCOMPARE(h.Child<QWidget>("PicFnc_0")->palette().color(QPalette::Window), navy);
        QCOMPARE(h.Child<QLabel>("LblFunctieA_0")->palette().color(QPalette::WindowText), QColor(Qt::white));
        const QRect tab2 = h.view->TabClk()->tabRect(1);
        QTest::mouseClick(h.view->TabClk(), Qt::LeftButton, {}, tab2.center());
        QCOMPARE(h.data.SelectedLine, 6);
        QCOMPARE(h.Child<QWidget>("PicFnc_1")->palette().color(QPalette::Window), navy);
        QCOMPARE(h.Child<QWidget>("PicFnc_0")->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::ToolTipBase));
        QCOMPARE(h.Child<QLabel>("LblFunctieB_0")->palette().color(QPalette::WindowText), QColor(Qt::black));

        // A daily line reads its repeat; an empty press keeps the panel.
        h.Press(QPointF(380, 460));  // Sunday 18:00
        QCOMPARE(h.Child<QLabel>("LblFunctieB_0")->text(), test::SystemRowText("13/12 18:00 Elke 1 Day(s)"));
        QCOMPARE(h.view->TabClk()->count(), 1);
        h.Release(QPointF(380, 460));
        h.Press(QPointF(505, 300));
        QCOMPARE(h.view->TabClk()->count(), 1);
        QCOMPARE(h.data.SelectedLine, 3);

        h.view->SetSelected(0, 0);
        QCOMPARE(h.view->TabClk()->count(), 0);
        QCOMPARE(h.data.SelectedLine, 0);
        QVERIFY(!h.Child<QWidget>("PicFnc_0")->isVisibleTo(h.view.get()));

        // Busy week with a selection: Wednesday 12:00, the audio line chosen.
        h.Press(QPointF(260, 180));
        h.Release(QPointF(260, 180));
        h.view->TabClk_Click(3);
        QVERIFY(test::SaveScreen(*h.view, "FrmKlokken_WeekView_busy"));
        // Workday lines are red, the selected line shows its selection triangle.
        const QColor red = h.PixelAt(160, 35);
        QVERIFY(red.red() > 200 && red.green() < 80 && red.blue() < 80);
    }

    void RightPressOpensTheMenuAndDoubleClickEdits() {
        Harness h;
        h.data.ClockTable[0] = Line(0, 0, 0, 2026y / 12 / 15, 10, 0, 1, 1, 255);
        h.data.ClockTable[1] = Line(0, 0, 0, 2027y / 1 / 1, 10, 0, 1, 2, 255);
        h.view->ScrWeeks_Change();
        QSignalSpy menu(h.view.get(), &ClockWeekWidget::ContextMenuRequested);
        h.Press(QPointF(220, 110), Qt::RightButton);
        QCOMPARE(menu.count(), 1);
        QCOMPARE(h.data.SelectedLine, 1);
        QCOMPARE(h.data.DragLine, 0);
        h.Release(QPointF(220, 110), Qt::RightButton);

        // The editor (here: a receiver) moves the line to 1 January; the view follows to that week.
        int opened = 0;
        QObject::connect(h.view.get(), &ClockWeekWidget::EditRequested, [&] {
            ++opened;
            h.data.ClockTable[0] = h.data.ClockTable[1];
            h.data.ClockTable[0].Hour = 11;
            h.view->AfterEdit();
        });
        h.data.ClockState.ClockModified = false;
        h.DoubleClick(QPointF(400, 400));  // on empty area: edits the selected line
        QCOMPARE(opened, 1);
        QCOMPARE(h.view->ScrWeeks()->value(), 2);
        QCOMPARE(h.data.WeekStart, local_days{2026y / 12 / 28});
        QVERIFY(h.data.ClockState.ClockModified);
        h.view->SetSelected(0, 0);
        h.DoubleClick(QPointF(400, 400));
        QCOMPARE(opened, 1);
    }

    void FiltersAndTheScrollBar() {
        Harness h;
        FillBusyTable(h.data);
        h.view->ScrWeeks_Change();
        QCOMPARE(h.view->CheckCoord(160, 110), 2);  // Tuesday 07:00: the two workday lines
        h.view->SetTablesShown({true, false, true, true, true});  // the workday table hidden
        QCOMPARE(h.view->CheckCoord(160, 110), 2);                 // until the next redraw
        h.view->Redraw();
        QCOMPARE(h.view->CheckCoord(160, 110), 0);
        h.view->SetTablesShown({true, true, true, true, true});
        h.view->Redraw();
        QCOMPARE(h.view->CheckCoord(160, 110), 2);

        // The line just added or edited is the selected one; a hidden own marker (the workday line's, dated
        // last Sunday) has no place.
        h.view->SelectLine(9);
        QCOMPARE(h.data.SelectedLine, 10);
        QCOMPARE(h.view->MarkerTopLeft(0), std::nullopt);
        h.view->ClearSelection();
        QCOMPARE(h.data.SelectedLine, 0);

        // One week on: the one-time lines of this week are gone, the daily ones stay.
        h.view->ScrWeeks()->setValue(1);
        QCOMPARE(h.data.WeekStart, local_days{2026y / 12 / 21});
        QCOMPARE(h.view->CheckCoord(260, 180), 0);
        QCOMPARE(h.view->CheckCoord(380, 180), 1);

        Harness empty;
        empty.view->ScrWeeks_Change();
        QVERIFY(test::SaveScreen(*empty.view, "FrmKlokken_WeekView_empty"));
    }

    // The separators of a locale (of its short formats), or of formats as a system may be set up; a day or
    // month written as a name (three letters or more) gives no date separator, and "/" stands in.
    void SeparatorsOfTheSystem_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("German") << "de_DE" << "" << "" << "." << ":";
        QTest::newRow("American") << "en_US" << "" << "" << "/" << ":";
        QTest::newRow("Dutch") << "nl_NL" << "" << "" << "-" << ":";
        QTest::newRow("Finnish") << "fi_FI" << "" << "" << "." << ".";
        QTest::newRow("Swedish: the year first") << "sv_SE" << "" << "" << "-" << ":";
        QTest::newRow("C: the month's short name") << "C" << "" << "" << "/" << ":";
        QTest::newRow("month in full after the day") << "" << "d. MMMM yyyy" << "HH:mm" << "/" << ":";
        QTest::newRow("month in full first") << "" << "MMMM-dd-yyyy" << "HH:mm" << "/" << ":";
        QTest::newRow("day's name in full first") << "" << "dddd, MMMM d, yyyy" << "h:mm AP" << "/" << ":";
        QTest::newRow("day's short name first") << "" << "ddd, dd.MM.yy" << "HH.mm" << "/" << ".";
        QTest::newRow("year in full first") << "" << "yyyy.MM.dd" << "H:mm" << "." << ":";
        QTest::newRow("year in full, dotted") << "" << "yyyy. MM. dd." << "H:mm" << "." << ":";
    }
    void SeparatorsOfTheSystem() {
        QFETCH(QString, locale);
        QFETCH(QString, dateFormat);
        QFETCH(QString, timeFormat);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const DateTimeSeparators s =
            locale.isEmpty() ? DateTimeSeparatorsOf(dateFormat, timeFormat) : DateTimeSeparatorsOf(QLocale(locale));
        QCOMPARE(QString::fromStdString(s.Date), date);
        QCOMPARE(QString::fromStdString(s.Time), time);
    }

    // The week view's texts in a locale: the date and time separators without the direction marks that
    // right-to-left formats put beside them, and the day titles as names standing alone (Monday 14 December).
    void WeekTextsOfALocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("mondayTitle");
        QTest::newRow("Egyptian Arabic") << "ar_EG" << "/" << ":" << QString::fromUtf8("الاثنين:");
        QTest::newRow("Saudi Arabic") << "ar_SA" << "/" << ":" << QString::fromUtf8("الاثنين:");
        QTest::newRow("Persian") << "fa_IR" << "/" << ":" << QString::fromUtf8("دوشنبه:");
        QTest::newRow("Finnish") << "fi_FI" << "." << "." << "maanantai:";
        QTest::newRow("German") << "de_DE" << "." << ":" << "Montag:";
    }
    void WeekTextsOfALocale() {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, mondayTitle);
        const QLocale l(locale);
        const DateTimeSeparators s = DateTimeSeparatorsOf(l);
        QCOMPARE(QString::fromStdString(s.Date), date);
        QCOMPARE(QString::fromStdString(s.Time), time);
        QCOMPARE(DayTitleOf(l, QDate(2026, 12, 14)), mondayTitle);
        // The detail row reads day before month, hour before minute.
        const auto inst = std::make_unique<Installation>();
        const ClockLine line = Line(0, 0, 0, 2026y / 12 / 18, 11, 30, 1, 1, 255);
        const std::string row = DetailRowOf(*inst, line, Now, s).TextB;
        QCOMPARE(QString::fromStdString(row).section(' ', 0, 1), "18" + date + "12 11" + time + "30");
    }

    void DetailRowsAreNeverCutAtTheEdge() {
        // The sample house: relay 2 is the kitchen light. Its row fits at a smaller size, or keeps its start
        // and its end (the name) with the middle left out; the tooltip holds the whole row.
        Harness h;
        AppStateRec app;
        zeb::testing::MakeSampleInstallation(*h.inst, app);
        ApplyLanguage(TableMode{});
        h.inst->SystemSettings.Workdays = {1, 1, 1, 1, 1, 0, 0};
        h.data.ClockTable[0] = Line(0, 0, 0, 2026y / 12 / 15, 10, 0, 1, 2, 255);  // Tuesday 10:00
        h.data.ClockTable[1] = Line(0, 0, 0, 2026y / 12 / 15, 10, 0, 1, 1, 0);
        h.data.ClockTable[2] = Line(0, 0, 0, 2026y / 12 / 15, 10, 0, 8, 1, 255);
        h.view->ScrWeeks_Change();
        h.Press(QPointF(220, 110));
        h.Release(QPointF(220, 110));
        QCOMPARE(h.view->TabClk()->count(), 3);
        for (int k = 0; k < 3; ++k) {
            const ClockLine& l = h.data.ClockTable[static_cast<std::size_t>(k)];
            const QString whole = QString::fromStdString(ValueText(3, l.Level, l.Kind) + " " +
                                                         ElementText(*h.inst, l.Kind, l.Number, 3, false));
            auto* a = h.Child<QLabel>(QString("LblFunctieA_%1").arg(k));
            QVERIFY2(QFontMetrics(a->font()).horizontalAdvance(a->text()) <= a->width(), qPrintable(a->text()));
            QVERIFY2(a->font().pixelSize() >= 8, qPrintable(a->text()));
            QVERIFY(h.Child<QWidget>(QString("PicFnc_%1").arg(k))->toolTip().startsWith(whole + "\n"));
            if (a->text() != whole) {
                // Start and end stay: the level and the element's kind, and the last characters of the name.
                const int cut = a->text().indexOf(QChar(0x2026));
                QVERIFY2(cut > 0, qPrintable(a->text()));
                QVERIFY(whole.startsWith(a->text().left(cut)));
                QVERIFY(whole.endsWith(a->text().mid(cut + 1)));
                if (k < 2) QVERIFY(a->text().endsWith("light"));
            }
        }
        QVERIFY(test::SaveScreen(*h.view, "FrmKlokken_WeekView_longRows"));
    }

    void TheMainWindowWithABusyWeek() {
        QTemporaryDir dir;
        qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        Harness h;
        AppStateRec app;
        app.ConfigFileName = "/home/installer/plans/house.voz";
        h.data.ClockState.ClkFileName = "house.clk";
        FillBusyTable(h.data);
        FrmKlokken w(h.data, *h.inst, app);
        auto* week = w.findChild<ClockWeekWidget*>();
        QVERIFY(week);
        week->SetClock([] { return Now; });
        w.show();
        w.ScrWeeks_Change();
        // A press on Wednesday 12:00 selects the lines there; the window's Edit command can act on them.
        const QPointF at(260, 180);
        QMouseEvent press(QEvent::MouseButtonPress, at, week->WeekArea()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(week->WeekArea(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, week->WeekArea()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(week->WeekArea(), &release);
        QCOMPARE(h.data.SelectedLine, 5);
        QVERIFY(w.findChild<QWidget*>("CmdEdit")->isEnabled());
        QVERIFY(test::SaveScreen(w, "FrmKlokken_busy"));
        w.close();
    }
};

QTEST_MAIN(ClockWeekWidgetTest)
#include "ClockWeekWidgetTest.moc"
