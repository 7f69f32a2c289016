/*
 * Drives ValueBox, an edit field with two spin buttons, through simulated keys, clicks and focus
 * changes, and compares its raw number, shown text and failed mark with what is expected. The Host
 * dialog adds a neighbouring field, because typed text is validated when the focus leaves the box.
 * RefuseFailedEntries is the check made on OK, and RecordingPrompter counts its beeps. The decimal
 * separator is shared by the whole program, so the tests depend on the order they run in.
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "model/Kinds.h"
#include "model/Prompter.h"
#include "model/ValueKinds.h"
#include "model/ui/ValueBox.h"

using namespace zeb;

namespace {

const QString degC = QStringLiteral(" \u00B0C");

// A small dialog with two value boxes and a plain field to move the focus to.
struct Host {
    // The window is held by value and the boxes and the field are its children, so Qt deletes them
    // with it; these pointers must not be deleted by hand.
    QWidget window;
    ValueBox* delay;
    ValueBox* level;
    QLineEdit* other;

    Host() {
        auto* layout = new QVBoxLayout(&window);
        delay = new ValueBox(&window);
        delay->setObjectName("TxtDelay");
        // Limits are in the shown unit while ShowValue takes the raw number: raw 20 at 2 ms a unit
        // shows as 40 mSec, and level 94 of 255 as 37 %.
        delay->SetValueKind(ValueKindTime2ms, 25, 500);
        delay->ShowValue(20);
        level = new ValueBox(&window);
        level->setObjectName("TxtLevel");
        level->SetValueKind(ValueKindLevel, 0, 100);
        level->ShowValue(94, LevelOfDimmer);
        other = new QLineEdit(&window);
        layout->addWidget(delay);
        layout->addWidget(level);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
    }

    bool Active() { return QTest::qWaitForWindowActive(&window); }

    void Type(ValueBox* box, const QString& text) {
        box->LineEdit()->setFocus(Qt::TabFocusReason);
        box->LineEdit()->selectAll();
        QTest::keyClicks(box->LineEdit(), text);
    }

    void LeaveField() {
        // Taking the focus away is what makes the box validate; the events are then processed so
        // that queued work is done before a test looks at the result.
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

}  // namespace

// Qt Test runs the slots in the order declared here. The first one needs a program in which no
// ValueBox has been made yet, and the later ones rely on the point it sets as separator.
class ValueBoxTest : public QObject {
    Q_OBJECT

private slots:
    void firstBoxTakesTheSystemSeparator();
    void losingTheFocusValidatesTheTypedText();
    void spinButtonsStepTheValue();
    void okRefusesAFailedEntryUntilTheBoxIsLeftValid();
    void okValidatesATextTypedWithoutLeavingTheBox();
    void aStoredValueStaysUntilTypedOrSpun();
    void displaysUseTheChosenSeparator();
    void rendersWithValueAndSpinButtons();
};

void ValueBoxTest::firstBoxTakesTheSystemSeparator() {
    QVERIFY(!DecimalSeparatorIsSet());
    ValueBox box;
    QVERIFY(DecimalSeparatorIsSet());
    QCOMPARE(QString::fromStdString(DecimalSeparator()), QLocale::system().decimalPoint());
    // From here on the tests choose the separator themselves.
    SetDecimalSeparator(".");
}

void ValueBoxTest::losingTheFocusValidatesTheTypedText() {
    Host h;
    QVERIFY(h.Active());
    QCOMPARE(h.delay->LineEdit()->text(), QStringLiteral("40 mSec"));
    QVERIFY(!h.delay->EntryFailed());

    struct Case { QString typed; std::int32_t raw; QString shown; bool failed; };
    const Case cases[] = {
        {"26", 13, "26 mSec", false},
        {"25", 13, "26 mSec", false},    // the smallest allowed value is taken
        {"24", 13, "26 mSec", true},     // below it: the nearest allowed value, failed
        {"100", 50, "100 mSec", false},
        {"600", 50, "100 mSec", true},   // does not fit: the stored value stays
        {"", 50, "100 mSec", true},
    };
    // One Host serves the whole table, so the rows depend on their order: 600 and the empty text
    // fall back to raw 50 only because the row with 100 stored it.
    for (const auto& c : cases) {
        QSignalSpy changed(h.delay, &ValueBox::ValueChanged);
        h.Type(h.delay, c.typed);
        // An empty string sends no keys and the selected text would stay, so the field is emptied
        // by hand.
        if (c.typed.isEmpty()) h.delay->LineEdit()->clear();
        h.LeaveField();
        QCOMPARE(h.delay->RawValue(), c.raw);
        QCOMPARE(h.delay->LineEdit()->text(), c.shown);
        QCOMPARE(h.delay->EntryFailed(), c.failed);
        // The signal is expected even where the number stays the same, as with 25 typed after 26,
        // both raw 13.
        QVERIFY(!changed.isEmpty());
    }

    // A level box keeps the target kind beside the level.
    h.Type(h.level, "300");
    h.LeaveField();
    QCOMPARE(h.level->Subtype(), LevelOfDimmer);
    // 300 cut down to one byte would be 300 - 256 = 44; the box stores UncoupledLevel instead and
    // still marks the entry as failed.
    QCOMPARE(h.level->RawValue(), UncoupledLevel);  // never wrapped round to 44 %
    QVERIFY(h.level->EntryFailed());
}

void ValueBoxTest::spinButtonsStepTheValue() {
    Host h;
    QVERIFY(h.Active());
    QCOMPARE(h.level->LineEdit()->text(), QStringLiteral("37 %"));
    QTest::mouseClick(h.level->UpButton(), Qt::LeftButton);
    QCOMPARE(h.level->RawValue(), 107);
    QCOMPARE(h.level->LineEdit()->text(), QStringLiteral("42 %"));
    QTest::mouseClick(h.level->DownButton(), Qt::LeftButton);
    QTest::mouseClick(h.level->DownButton(), Qt::LeftButton);
    QCOMPARE(h.level->LineEdit()->text(), QStringLiteral("32 %"));
    QCOMPARE(h.level->Subtype(), LevelOfDimmer);
    QVERIFY(!h.level->EntryFailed());

    // Spin limits and step of their own (a long-press time: typed 1..10 s, spun 1.5..3 s by 1.5 s).
    ValueBox press;
    press.SetValueKind(ValueKindHalfSeconds, 1, 10);
    // The step counts raw half seconds, so 3 is 1.5 s: the first spin goes from raw 3 to 6, and
    // the second is held there by the upper spin limit of 3 s.
    press.SetSpinLimits(1.5, 3, 3);
    press.ShowValue(3);
    QCOMPARE(press.LineEdit()->text(), QStringLiteral("1.5 s"));
    press.Spin(true);
    press.Spin(true);
    QCOMPARE(press.RawValue(), 6);
    QCOMPARE(press.LineEdit()->text(), QStringLiteral("3.0 s"));
    press.LineEdit()->setText("8");
    // Validate returns true for a failed entry. Typed 8 s passes because typing obeys the limits 1
    // to 10 and not the narrower spin limits; it is stored as raw 16.
    QVERIFY(!press.Validate());
    QCOMPARE(press.RawValue(), 16);

    // A text typed and not yet left is validated by the spin first.
    h.Type(h.delay, "abc");
    // The expected 28 is 2 above 26, the lowest value the box takes, and not above the 40 shown
    // before: the bad text first gives 26, which is then stepped. The step does not wipe out the
    // failed mark.
    QTest::mouseClick(h.delay->UpButton(), Qt::LeftButton);
    QCOMPARE(h.delay->LineEdit()->text(), QStringLiteral("28 mSec"));
    QVERIFY(h.delay->EntryFailed());
}

void ValueBoxTest::okRefusesAFailedEntryUntilTheBoxIsLeftValid() {
    RecordingPrompter rec;
    ScopedPrompter scope(rec);
    Host h;
    QVERIFY(h.Active());
    QVERIFY(!RefuseFailedEntries(&h.window));

    h.Type(h.delay, "5");
    h.LeaveField();
    QVERIFY(h.delay->EntryFailed());
    QVERIFY(RefuseFailedEntries(&h.window));
    QCOMPARE(rec.Beeps, 1);
    QTRY_VERIFY(h.delay->LineEdit()->hasFocus());
    QCOMPARE(h.delay->LineEdit()->selectedText(), QStringLiteral("26 mSec"));

    // The installer has seen the stored value; leaving the box again accepts it.
    h.LeaveField();
    QVERIFY(!h.delay->EntryFailed());
    QVERIFY(!RefuseFailedEntries(&h.window));
    QCOMPARE(rec.Beeps, 1);
}

void ValueBoxTest::okValidatesATextTypedWithoutLeavingTheBox() {
    RecordingPrompter rec;
    ScopedPrompter scope(rec);
    Host h;
    QVERIFY(h.Active());

    h.Type(h.delay, "60");  // OK by the Enter key: the box never lost the focus
    // The focus never left, so RefuseFailedEntries has to validate the pending text itself. 60 is
    // allowed and becomes raw 30; 9000 is then refused and the box goes back to 30.
    QVERIFY(!RefuseFailedEntries(&h.window));
    QCOMPARE(h.delay->RawValue(), 30);

    h.Type(h.delay, "9000");
    QVERIFY(RefuseFailedEntries(&h.window));
    QCOMPARE(h.delay->RawValue(), 30);
    QCOMPARE(h.delay->LineEdit()->text(), QStringLiteral("60 mSec"));
    QCOMPARE(rec.Beeps, 1);
}

void ValueBoxTest::aStoredValueStaysUntilTypedOrSpun() {
    // Stored values that a box shows only approximately or that lie outside its limits.
    struct Case {
        const char* name;
        ValueKind kind;
        double min, max;
        std::int32_t raw;
        int subtype;
        QString shown;
        std::int32_t spunUp;  // a spin step starts from the stored value, brought into the limits
        QString spunText;
    };
    // Level 128 shows as 50 %, but typed 50 gives 127, so merely passing through the box must not
    // store its text. Temperatures count half degrees from -40: 255 is 87.5, and the limit 80 is
    // (80 + 40) * 2 = 240. Ramp 0 is raised to its limit, raw 1, before the step makes it 2.
    const Case cases[] = {
        {"dim level between two percentages", ValueKindLevel, 0, 100, 128, LevelOfDimmer, "50 %", 140, "55 %"},
        {"ramp below its limits", ValueKindHalfSeconds, 0.5, 127.5, 0, 0, "0.0 s", 2, "1.0 s"},
        {"temperature above its limits", ValueKindTemperature, -40, 80, 255, 0, "87.5" + degC, 240, "80.0" + degC},
        {"key number below 1", ValueKindLevel, 0, 100, 0, LevelOfKeySimulation, "0", 2, "2"},
        {"function level no word shows", ValueKindLevel, 0, 100, 128, ElementKind::LocalMood, "????", 255, "On"},
        {"delay beyond its limits", ValueKindSeconds, 0, 7200, 9000, 0, "9000 Sec", 7200, "7200 Sec"},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box = new ValueBox(&window);
        box->SetValueKind(c.kind, c.min, c.max);
        box->ShowValue(c.raw, c.subtype);
        auto* other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy changed(box, &ValueBox::ValueChanged);
        // A failing QVERIFY2 returns from this lambda only, so the later steps of the row still
        // run; the message names the row and the step.
        auto unchanged = [&](const char* step) {
            const QByteArray what = QByteArray(c.name) + ", " + step;
            QVERIFY2(box->RawValue() == c.raw, what.constData());
            QVERIFY2(box->Subtype() == c.subtype, what.constData());
            QVERIFY2(box->LineEdit()->text() == c.shown, what.constData());
            QVERIFY2(!box->EntryFailed(), what.constData());
            QVERIFY2(!RefuseFailedEntries(&window), what.constData());
            QVERIFY2(changed.isEmpty(), what.constData());
        };
        unchanged("shown");
        // Tab into the box and out, Shift+Tab back and out again.
        other->setFocus(Qt::TabFocusReason);
        QTest::keyClick(other, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), box->LineEdit());
        QTest::keyClick(box->LineEdit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), other);
        unchanged("Tab");
        QTest::keyClick(other, Qt::Key_Backtab);
        QTest::keyClick(box->LineEdit(), Qt::Key_Backtab);
        unchanged("Shift+Tab");
        // A window's own check of the box, and showing the tag again through an emptied text.
        box->Validate();
        unchanged("checked");
        // Text set through SetText is not taken as an entry: Validate puts the stored value's text
        // back without a failure, while the field emptied and left in
        // losingTheFocusValidatesTheTypedText fails.
        box->SetText("");
        box->Validate();
        changed.clear();  // the text came back
        unchanged("shown again");

        box->Spin(true);
        QVERIFY2(box->RawValue() == c.spunUp, c.name);
        QVERIFY2(box->Subtype() == c.subtype, c.name);
        QVERIFY2(box->LineEdit()->text() == c.spunText, c.name);
        QVERIFY2(!box->EntryFailed(), c.name);
    }

    // What the installer types is checked.
    ValueBox level;
    level.SetValueKind(ValueKindLevel, 0, 100);
    level.ShowValue(128, LevelOfDimmer);
    level.LineEdit()->setText("50");
    QVERIFY(!level.Validate());
    QCOMPARE(level.RawValue(), 127);
    level.ShowValue(0, LevelOfKeySimulation);
    // The space after 0 makes the text differ from the shown one, so it is checked as typed: key
    // numbers start at 1, the entry fails and 1 is stored.
    level.LineEdit()->setText("0 ");
    QVERIFY(level.Validate());
    QCOMPARE(level.RawValue(), 1);
}

void ValueBoxTest::displaysUseTheChosenSeparator() {
    SetDecimalSeparator(",");
    ValueBox box;
    box.SetValueKind(ValueKindTemperature, -40, 80);
    box.ShowValue(123);
    QCOMPARE(box.LineEdit()->text(), QStringLiteral("21,5") + degC);
    // A typed point is still read while the comma is chosen; the shown text uses the comma. 18.5
    // is stored as (18.5 + 40) * 2 = 117.
    box.LineEdit()->setText("18.5");
    QVERIFY(!box.Validate());
    QCOMPARE(box.LineEdit()->text(), QStringLiteral("18,5") + degC);
    QCOMPARE(box.RawValue(), 117);
    // The separator outlives this test, and the next one expects 21.5 with a point.
    SetDecimalSeparator(".");
}

void ValueBoxTest::rendersWithValueAndSpinButtons() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const struct { ValueKind kind; double min, max; std::int32_t raw; int subtype; const char* label; } rows[] = {
        {ValueKindTemperature, 5, 30, 123, 0, "Day temperature"},
        {ValueKindLevel, 0, 100, 94, LevelOfDimmer, "Level"},
        {ValueKindQuarterHours, 0, 250, 35, 0, "No-action delay"},
        {ValueKindLightLevel, 0, 239, 40, 0, "Light level"},
    };
    QList<ValueBox*> boxes;
    for (const auto& r : rows) {
        layout->addWidget(new QLabel(QString::fromUtf8(r.label), &window));
        auto* box = new ValueBox(&window);
        box->SetValueKind(r.kind, r.min, r.max);
        box->ShowValue(r.raw, r.subtype);
        layout->addWidget(box);
        boxes << box;
    }
    window.resize(220, window.sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(boxes[0]->LineEdit()->text(), QStringLiteral("21.5") + degC);
    QCOMPARE(boxes[2]->LineEdit()->text(), QStringLiteral("08u 45m"));
    for (ValueBox* b : boxes) {
        QVERIFY(b->UpButton()->isVisible());
        QVERIFY(b->DownButton()->height() > 4);
        QVERIFY(b->UpButton()->geometry().left() >= b->LineEdit()->geometry().right());
    }

    const QImage image = window.grab().toImage();
    QVERIFY(!image.isNull());
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("ValueBox.png");
    QVERIFY(image.save(path));
    QVERIFY(QFileInfo(path).size() > 0);
    // Something is drawn: the picture is not one flat colour.
    const QRgb first = image.pixel(0, 0);
    // Every second pixel of every second row is compared with the top left one, and the search
    // stops at the first difference.
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 2) {
        for (int x = 0; x < image.width() && !varied; x += 2) varied = image.pixel(x, y) != first;
    }
    QVERIFY(varied);
}

QTEST_MAIN(ValueBoxTest)
#include "ValueBoxTest.moc"
