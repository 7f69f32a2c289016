// Every function, condition, message and mood editor closed with OK and no edit leaves every stored name
// and text as it was, byte for byte: names at their field's full width that hold the bytes the code page
// leaves undefined, on the sample house. The record-text boxes give back the bytes they were shown, and a
// typed change still keeps those bytes.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <string>
#include <vector>

#include "editors/functions/ElementEditor.h"
#include "editors/functions/FunctionEditors.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ui/EditorDispatch.h"
#include "tests/editors/functions/ui/EditorTestSupport.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/FullWidthNames.h"
#include "tests/support/SampleInstallation.h"
#include "texts/ElementCreation.h"

using namespace zeb;
using namespace zeb::test;

// Gives the test access to the record-text boxes of the editor base.
class StoredTextsAccess : public ElementEditor {
public:
    using ElementEditor::MakeRecordTextBox;
};

class StoredTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }
    void cleanup() { ClearElementEditors(); }

    // The editor of every kind that the dispatch opens for a function, a condition, a message or a mood,
    // closed with OK and no edit.
    void OkWithoutAnEditKeepsEveryStoredText_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::newRow("process function") << int(ElementKind::ProcessFunction) << 0;
        QTest::newRow("If-Then-Else") << int(ElementKind::IfThenElse) << 0;
        QTest::newRow("timed function") << int(ElementKind::TimedFunction) << 0;
        QTest::newRow("motion detector") << int(ElementKind::MotionDetector) << 0;
        QTest::newRow("motor") << int(ElementKind::Motor) << 0;
        QTest::newRow("fan") << int(ElementKind::Fan) << 0;
        QTest::newRow("transparent") << int(ElementKind::Transparent) << 0;
        QTest::newRow("condition") << int(ElementKind::Condition) << 0;
        QTest::newRow("message") << int(ElementKind::Message) << 0;
        QTest::newRow("local mood") << int(ElementKind::LocalMood) << 0;
        QTest::newRow("timed local mood") << int(ElementKind::TimedLocalMood) << 0;
        QTest::newRow("general mood") << int(ElementKind::GeneralMood) << 0;
    }
    void OkWithoutAnEditKeepsEveryStoredText() {
        QFETCH(int, kind);
        QFETCH(int, index);
        Harness h;
        zeb::testing::MakeSampleInstallation(*h.Inst, h.App);
        zeb::testing::MakeNamesFullWidth(*h.Inst);
        RegisterFunctionEditors(h.Ctx);
        RegisterShellEditors(h.Ctx);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        const std::vector<std::string> before = zeb::testing::StoredTexts(*h.Inst);
        bool pressed = false;
        OnModal([&pressed](QDialog& d) {
            pressed = true;
            d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        // EditElement answers false when the editor was closed with OK.
        QVERIFY(!EditElement(*h.Inst, kind, index));
        QVERIFY(pressed);
        QVERIFY2(prompter.Boxes.empty(), prompter.Boxes.empty() ? "" : prompter.Boxes.front().Text.c_str());
        const std::vector<std::string> after = zeb::testing::StoredTexts(*h.Inst);
        QVERIFY2(before == after, zeb::testing::FirstTextDifference(before, after).c_str());
    }

    // A box gives back the bytes it was shown while its text is as shown, control characters of a damaged
    // text included; after an edit it gives the typed text, the undefined bytes kept and the control
    // characters left out.
    void ARecordTextBoxGivesBackTheBytesItWasShown() {
        QWidget parent;
        QLineEdit* box = StoredTextsAccess::MakeRecordTextBox(&parent, QStringLiteral("Txt"), 50);
        const std::string stored = std::string("Tab\there ") + zeb::testing::UndefinedBytes + " end";
        ShowRawText(*box, stored);
        QCOMPARE(RawTextOf(*box), stored);
        box->setCursorPosition(static_cast<int>(box->text().size()));
        QTest::keyClicks(box, QStringLiteral("s"));
        QCOMPARE(RawTextOf(*box), std::string("Tabhere ") + zeb::testing::UndefinedBytes + " ends");
        // The undefined bytes' characters do not stop typing either.
        QCOMPARE(box->text().size(), qsizetype(18));
    }
};

QTEST_MAIN(StoredTextsTest)
#include "StoredTextsTest.moc"
