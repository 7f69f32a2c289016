// The fixed pick lists of the If-Then-Else editor's condition category and of the mood editors' function
// groups show every entry whole in all eight languages: the text of each entry fits the list's text field.
// The editors are rendered in the language with the widest entry.

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "editors/functions/FunctionEditors.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Strings.h"
#include "model/ui/EditorDispatch.h"
#include "tests/editors/functions/ui/EditorTestSupport.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/SampleInstallation.h"
#include "tests/support/ui/ScreenShot.h"
#include "texts/ElementCreation.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// The width of a combo box's text field.
int TextFieldWidth(QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width();
}

// The entries of a shown combo box whose text is wider than its text field, with the widths.
QStringList UnfitEntries(QComboBox& box) {
    QStringList unfit;
    const int room = TextFieldWidth(box);
    for (int i = 0; i < box.count(); ++i) {
        const int needed = box.fontMetrics().horizontalAdvance(box.itemText(i));
        if (needed > room) unfit << QStringLiteral("\"%1\" (%2 > %3)").arg(box.itemText(i)).arg(needed).arg(room);
    }
    return unfit;
}

// The widest entry of the box, in pixels beyond the room it has (negative: to spare).
int Excess(QComboBox& box) {
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) widest = std::max(widest, box.fontMetrics().horizontalAdvance(box.itemText(i)));
    return widest - TextFieldWidth(box);
}

}  // namespace

class ListEntriesFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        ClearElementEditors();
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }

    void EveryEntryFitsInEveryLanguage_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("screen");
        QTest::newRow("If-Then-Else condition category") << int(ElementKind::IfThenElse) << "CboCondFnc"
                                                         << "FrmTwoFunction_ifthenelse_widest_condition_category";
        QTest::newRow("general mood function group") << int(ElementKind::GeneralMood) << "cboFncGroup"
                                                     << "FrmGenMood_extras_widest_group";
        QTest::newRow("local mood function group") << int(ElementKind::LocalMood) << "cboOutput"
                                                   << "FrmLocMood_widest_group";
    }
    void EveryEntryFitsInEveryLanguage() {
        QFETCH(int, kind);
        QFETCH(QString, list);
        QFETCH(QString, screen);
        int widestOffset = -1;
        int widestExcess = 0;
        for (const int offset : LanguageOffsets) {
            Harness h;
            zeb::testing::MakeSampleInstallation(*h.Inst, h.App);
            SetLanguageOffset(offset);
            ApplyLanguage(TableMode{});
            RegisterFunctionEditors(h.Ctx);
            bool checked = false;
            OnModal([&](QDialog& d) {
                // The general mood's groups are on its extra-function tab.
                if (auto* tabs = d.findChild<QTabWidget*>("fraOutput")) tabs->setCurrentIndex(2);
                auto* box = d.findChild<QComboBox*>(list);
                QVERIFY(box);
                QVERIFY(box->isVisibleTo(&d));
                QVERIFY(box->count() > 0);
                QApplication::processEvents();
                const QStringList unfit = UnfitEntries(*box);
                QVERIFY2(unfit.isEmpty(), qPrintable(QString::number(offset) + ": " + unfit.join("; ")));
                if (widestOffset < 0 || Excess(*box) > widestExcess) {
                    widestExcess = Excess(*box);
                    widestOffset = offset;
                }
                checked = true;
                d.reject();
            });
            EditElement(*h.Inst, kind, 0);
            QVERIFY2(checked, qPrintable(QString::number(offset)));
        }
        // The rendering, in the language whose entry comes nearest to the edge, with the list on its
        // widest entry.
        Harness h;
        zeb::testing::MakeSampleInstallation(*h.Inst, h.App);
        SetLanguageOffset(widestOffset);
        ApplyLanguage(TableMode{});
        RegisterFunctionEditors(h.Ctx);
        OnModal([&](QDialog& d) {
            auto* box = d.findChild<QComboBox*>(list);
            int widest = 0;
            for (int i = 1; i < box->count(); ++i)
                if (box->fontMetrics().horizontalAdvance(box->itemText(i)) > box->fontMetrics().horizontalAdvance(box->itemText(widest)))
                    widest = i;
            box->setCurrentIndex(widest);
            emit box->activated(widest);  // chosen as the installer would, so the dependent list follows
            if (auto* tabs = d.findChild<QTabWidget*>("fraOutput")) tabs->setCurrentIndex(2);
            QApplication::processEvents();
            QVERIFY(SaveScreen(d, screen));
            d.reject();
        });
        EditElement(*h.Inst, kind, 0);
    }
};

QTEST_MAIN(ListEntriesFitTest)
#include "ListEntriesFitTest.moc"
