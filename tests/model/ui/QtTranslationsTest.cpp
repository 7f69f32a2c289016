// The toolkit's standard buttons and file dialogs follow the program's language: each of the seven
// translated blocks installs Qt's own catalogue for it, English removes it, and the layout stays left to
// right (Hebrew too).

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include "model/Strings.h"
#include "model/ui/QtTranslations.h"

using namespace zeb;

namespace {

// The standard buttons' texts as a message box shows them now.
QString YesText() {
    QMessageBox box(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return box.button(QMessageBox::Yes)->text();
}
QString CancelText() {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
}
// The accept button of the program's own (not the desktop's) open dialog.
QString OpenDialogAcceptText() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons && buttons->button(QDialogButtonBox::Open) ? buttons->button(QDialogButtonBox::Open)->text() : QString();
}

}  // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetLanguageOffset(0);
        FollowLanguageWithQtTranslations();
    }
    void cleanupTestCase() {
        SetLanguageOffset(0);
        SetLanguageChangeHandler(nullptr);
    }

    void standardButtonsAndFileDialogsFollowTheLanguage() {
        const QString englishYes = YesText();
        const QString englishCancel = CancelText();
        const QString englishOpen = OpenDialogAcceptText();
        QCOMPARE(englishYes, QString("&Yes"));
        QVERIFY(!englishOpen.isEmpty());

        for (int offset : {5000, 10000, 20000, 30000, 40000, 50000, 60000}) {
            // Qt's own translation of the same texts, read straight from the catalogue.
            QTranslator catalogue;
            bool found = false;
            for (const QString& name : QtCatalogueNames(offset))
                if ((found = catalogue.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))) break;
            QVERIFY2(found, qPrintable(QString::number(offset)));
            const QString yes = catalogue.translate("QPlatformTheme", "&Yes");
            const QString cancel = catalogue.translate("QPlatformTheme", "Cancel");
            const QString open = catalogue.translate("QFileDialog", englishOpen.toUtf8().constData());
            QVERIFY2(!yes.isEmpty() && yes != englishYes, qPrintable(QString::number(offset)));

            SetLanguageOffset(offset);  // as the language dialog, the options and File Open do
            QCOMPARE(YesText(), yes);
            if (!cancel.isEmpty()) QCOMPARE(CancelText(), cancel);
            QVERIFY2(OpenDialogAcceptText() != englishOpen, qPrintable(QString::number(offset)));
            if (!open.isEmpty()) QCOMPARE(OpenDialogAcceptText(), open);
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        }

        SetLanguageOffset(0);
        QCOMPARE(YesText(), englishYes);
        QCOMPARE(CancelText(), englishCancel);
        QCOMPARE(OpenDialogAcceptText(), englishOpen);
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "QtTranslationsTest.moc"
