/*
 * Drives the name dialog in two ways: directly, with the kind, index and action set as properties
 * between construction and show(), and through the editor dispatch, which opens it modally. In the
 * second way OnModal() must be called first, because the dispatch call does not return until the
 * dialog closes. Results are read from the installation in the Harness, its Modified counter and
 * CentralUpToDate, and the global EditAccepted() mark. The editor registry and that mark outlive a
 * test, so init() clears both before each one.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <string>

#include "DialogTestSupport.h"
#include "configfile/ConfigFile.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/ui/EditorDispatch.h"
#include "shell/FrmName.h"
#include "texts/ElementCreation.h"

using namespace zeb;
using namespace zeb::test;

class FrmNameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyLanguage(TableMode{}); }

    void init() {
        ClearElementEditors();
        SetEditAccepted(false);
    }

    // The window caption follows the kind; the frame and buttons are set for every kind.
    void CaptionsByKind() {
        struct Row {
            int kind;
            QString title;
        };
        // Kinds 15 and 0 have a caption of their own, while 7 shows the general one.
        for (const Row& row : {Row{15, "Define Flags:"}, Row{0, "Not connected"}, Row{7, "Name"}}) {
            Harness h;
            FrmName dialog(h.Ctx);
            dialog.setProperty("NewFnc", row.kind);
            dialog.setProperty("NewLd", 0);
            dialog.show();
            QCOMPARE(dialog.windowTitle(), row.title);
            QCOMPARE(dialog.findChild<QGroupBox*>("fraName")->title(), QStringLiteral("Name:"));
            QCOMPARE(dialog.findChild<QPushButton*>("cmdOk")->text(), QStringLiteral("OK"));
            QCOMPARE(dialog.findChild<QPushButton*>("cmdCancel")->text(), QStringLiteral("Cancel"));
            QCOMPARE(dialog.NameBox()->maxLength(), 50);
        }
    }

    // OK through the dispatch: the name as typed (leading blanks kept), padded to 50; a blank name is
    // refused and nothing is stored.
    void OkStoresTheName() {
        // One press of OK: what is typed for which element, and what the element holds afterwards.
        struct Row {
            int kind;
            int index;
            QString typed;
            bool refused;
            std::string stored;  // trimmed
        };
        // The stored text is compared without its trailing padding, so "Alarm set  " reads back as
        // "Alarm set" while the blanks before "Holiday" remain. The box takes 50 characters, so 60
        // times n ends as 50. Index 251 of the not connected elements is the highest one tried.
        const std::vector<Row> rows = {
            {15, 3, "  Holiday", false, "  Holiday"},
            {15, 39, "Alarm set  ", false, "Alarm set"},
            {15, 3, "    ", true, "Old"},
            {15, 3, "", true, "Old"},
            {0, 251, "Spare", false, "Spare"},
            {0, 7, QString(60, 'n'), false, std::string(50, 'n')},
        };
        for (const Row& row : rows) {
            Harness h;
            // A known old name makes a refusal visible: the blank rows must still find "Old"
            // afterwards.
            if (row.kind == 15) h.Inst->Flags[static_cast<std::size_t>(row.index)].Name = "Old";
            else h.Inst->NotConnected[static_cast<std::size_t>(row.index)].Name = "Old";
            // Message boxes are recorded in Boxes instead of waiting for a user, so the refusal
            // can be counted and its text compared.
            RecordingPrompter prompter;
            ScopedPrompter scoped(prompter);
            FrmName dialog(h.Ctx);
            dialog.setProperty("NewFnc", row.kind);
            dialog.setProperty("NewLd", row.index);
            dialog.setProperty("Action", 3);
            dialog.show();
            QCOMPARE(dialog.NameBox()->text(), QStringLiteral("Old"));
            dialog.NameBox()->setText(row.typed);
            dialog.findChild<QPushButton*>("cmdOk")->click();
            const NameText& name = row.kind == 15 ? h.Inst->Flags[static_cast<std::size_t>(row.index)].Name
                                                  : h.Inst->NotConnected[static_cast<std::size_t>(row.index)].Name;
            QCOMPARE(name.TrimmedString(), row.stored);
            // A refused name leaves the dialog open for another try; an accepted one closes it.
            QCOMPARE(dialog.isVisible(), row.refused);
            QCOMPARE(int(prompter.Boxes.size()), row.refused ? 1 : 0);
            if (row.refused) {
                QCOMPARE(prompter.Boxes[0].Text, MsgEnterNameRequest().Text);
                QCOMPARE(h.Modified, 0);
                QVERIFY(h.CentralUpToDate);
            } else {
                QVERIFY(EditAccepted());
                QCOMPARE(h.Modified, 1);
                QVERIFY(!h.CentralUpToDate);
            }
        }
    }

    // Through the editor dispatch: Cancel after New or Copy removes the flag, Cancel after Edit keeps it.
    void CancelByAction() {
        Harness h;
        RegisterShellEditors(h.Ctx);
        h.Inst->Flags[0].Name = "Lights out";

        // New, then Cancel.
        std::string name;
        OnModal([](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("FrmName"));
            d.findChild<QPushButton*>("cmdCancel")->click();
        });
        // Flag 0 has a name, so the new flag would take index 1. The result -1 tells that it was
        // cancelled, and index 1 must be free again.
        QCOMPARE(NewElement(*h.Inst, 15, name, nullptr), -1);
        QVERIFY(!ElementExists(*h.Inst, 15, 1));
        QVERIFY(!EditAccepted());

        // Copy, then the close box.
        OnModal([](QDialog& d) { d.close(); });
        QCOMPARE(CopyElementAndEdit(*h.Inst, 15, 0, nullptr), -1);
        QVERIFY(!ElementExists(*h.Inst, 15, 1));

        // New, then OK: the default name shows and is kept.
        std::string shown;
        OnModal([&shown](QDialog& d) {
            shown = d.findChild<QLineEdit*>("txtFunction")->text().toStdString();
            d.findChild<QPushButton*>("cmdOk")->click();
        });
        std::string empty;
        // The name goes in empty and comes back filled with the default name, which must equal
        // both the text the dialog showed and the name stored in flag 1.
        QCOMPARE(NewElement(*h.Inst, 15, empty, nullptr), 1);
        QCOMPARE(shown, empty);
        QCOMPARE(h.Inst->Flags[1].Name.TrimmedString(), empty);

        // Edit, change, Cancel: the old name stays and the edit counts as cancelled.
        OnModal([](QDialog& d) {
            d.findChild<QLineEdit*>("txtFunction")->setText(QStringLiteral("Changed"));
            d.findChild<QPushButton*>("cmdCancel")->click();
        });
        // EditElement() returns true for a cancelled edit and false for an accepted one, so the
        // sense is the reverse of EditAccepted().
        QVERIFY(EditElement(*h.Inst, 15, 0, nullptr));
        QCOMPARE(h.Inst->Flags[0].Name.TrimmedString(), std::string("Lights out"));

        // Edit, OK unchanged: still marks the installation modified.
        h.CentralUpToDate = true;
        // The earlier OK has already been counted, so only the difference from here on is checked.
        const int modified = h.Modified;
        OnModal([](QDialog& d) { d.findChild<QPushButton*>("cmdOk")->click(); });
        QVERIFY(!EditElement(*h.Inst, 15, 0, nullptr));
        QCOMPARE(h.Modified, modified + 1);
        QVERIFY(!h.CentralUpToDate);
    }

    // Cancel removes only an element created or copied for the dialog, never one outside the array.
    void CancelWithoutActionOrOutsideTheArray() {
        // Index and action are variants so that a row can leave the action unset or give the index
        // as text.
        struct Row {
            QVariant index;
            QVariant action;
            bool removed;
        };
        // Only actions 1 and 2 remove the element, and the text "4" counts as index 4. For 252 and
        // -1 the cancel must leave "Garden" at index 4 alone and raise no message.
        const std::vector<Row> rows = {
            {4, QVariant(), false},  // the list window leaves Action empty
            {4, 3, false},
            {4, 1, true},
            {QStringLiteral("4"), 2, true},
            {252, 1, false},
            {-1, 1, false},
        };
        for (const Row& row : rows) {
            Harness h;
            h.Inst->NotConnected[4].Name = "Garden";
            RecordingPrompter prompter;
            ScopedPrompter scoped(prompter);
            FrmName dialog(h.Ctx);
            dialog.setProperty("NewFnc", 0);
            dialog.setProperty("NewLd", row.index);
            dialog.setProperty("Action", row.action);
            dialog.show();
            // The stored name shows only for index 4; an index outside the array opens with an
            // empty box.
            QCOMPARE(dialog.NameBox()->text().isEmpty(), row.index.toInt() != 4);
            dialog.findChild<QPushButton*>("cmdCancel")->click();
            QCOMPARE(h.Inst->NotConnected[4].Name.IsBlank(), row.removed);
            QVERIFY(prompter.Boxes.empty());
            QVERIFY(!EditAccepted());
        }
    }

    // Names typed in the dialog survive a save and a reload.
    void SavedFileShowsTheSameName() {
        Harness h;
        FrmName dialog(h.Ctx);
        dialog.setProperty("NewFnc", 15);
        dialog.setProperty("NewLd", 5);
        dialog.setProperty("Action", 3);
        dialog.show();
        dialog.NameBox()->setText(QStringLiteral(" Nuit d'\u00e9t\u00e9"));
        dialog.findChild<QPushButton*>("cmdOk")->click();
        Installation loaded;
        AppStateRec app;
        QCOMPARE(LoadInstallationBytes(EncodeInstallationFile(*h.Inst), loaded, app), LoadStatus::Loaded);
        // The copied context still reports to the same Harness; only the installation is
        // exchanged, so the second dialog can get the name from nowhere but the loaded data.
        ShellDialogContext ctx = h.Ctx;
        ctx.Inst = &loaded;
        FrmName again(ctx);
        again.setProperty("NewFnc", 15);
        again.setProperty("NewLd", 5);
        again.show();
        QCOMPARE(again.NameBox()->text(), QStringLiteral(" Nuit d'\u00e9t\u00e9"));
    }
};

QTEST_MAIN(FrmNameTest)
#include "FrmNameTest.moc"
