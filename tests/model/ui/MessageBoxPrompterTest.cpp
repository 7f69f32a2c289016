// The QMessageBox prompter: what each standard box looks like on screen and the answer it gives.

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include "model/MessageBoxes.h"
#include "model/ui/MessageBoxPrompter.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;

class MessageBoxPrompterTest : public QObject {
    Q_OBJECT

private slots:
    void boxesCarryTitleTextIconButtonsAndDefault() {
        struct Case {
            BoxRequest request;
            QMessageBox::Icon icon;
            QMessageBox::StandardButtons buttons;
            QMessageBox::StandardButton def;
            QString text;
        };
        const Case cases[] = {
            {AskDataLostRequest(), QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
             "Data will be lost!\nContinue?"},
            {AskSaveChangesRequest("<b>a.voz</b>"), QMessageBox::Question,
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
             "File <b>a.voz</b> is changed!\nSave now?"},
            {MsgFileConvertedRequest(), QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
             "File is from an earlier BRINDEL version and will be converted!\n"
             "(The file will no longer be usable by earlier BRINDEL version!)"},
            {MsgEnterNameRequest(), QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, "Enter a name!"},
        };
        for (const auto& c : cases) {
            auto box = MakeMessageBox(c.request);
            QCOMPARE(box->windowTitle(), QString::fromStdString(c.request.Title));
            QCOMPARE(box->text(), c.text);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->icon(), c.icon);
            QCOMPARE(box->standardButtons(), c.buttons);
            QCOMPARE(box->standardButton(box->defaultButton()), c.def);
        }
    }

    // Each program's box titles over a short text: the shown box is as wide as its title needs in a title
    // bar (the title in the bold application font and 100 px for the bar's icon and three buttons). A box
    // whose text needs more keeps the width a plain box of that text has.
    void boxesAreAsWideAsTheirTitleNeeds_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("configuration program") << QString(BoxTitle) << QString("Select an item!");
        QTest::newRow("save question") << QString(SaveBoxTitle) << QString("Enter a name!");
        QTest::newRow("clock program") << QString("HOURVANE") << QString("Select an item!");
        QTest::newRow("long text") << QString(BoxTitle)
                                   << QString("The clock file could not be written whole: the disk may be full or "
                                              "the file may not be written. The file is left as it was.");
    }
    void boxesAreAsWideAsTheirTitleNeeds() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        const BoxRequest request{title.toStdString(), text.toStdString(), BoxButtons::Ok, BoxIcon::Critical, 1};
        auto box = MakeMessageBox(request);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QApplication::processEvents();

        QMessageBox plain;  // the same box as Qt sizes it by its text
        plain.setWindowTitle(title);
        plain.setText(text);
        plain.setIcon(QMessageBox::Critical);
        plain.setStandardButtons(QMessageBox::Ok);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));

        QFont bold = QApplication::font();
        bold.setBold(true);
        const int need = QFontMetrics(bold).horizontalAdvance(title) + 100;
        QCOMPARE(MessageBoxTitleWidth(title), need);
        QCOMPARE(box->width(), std::max(need, plain.width()));
        QVERIFY(box->height() >= plain.height());
        // A new layout of the shown box (the box sizes itself again) keeps the width.
        QCoreApplication::postEvent(box.get(), new QEvent(QEvent::LayoutRequest));
        QApplication::processEvents();
        QCOMPARE(box->width(), std::max(need, plain.width()));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        zeb::test::SaveScreen(*box, QStringLiteral("MessageBox_") + tag);
    }

    void showReturnsTheButtonPressed() {
        MessageBoxPrompter prompter;
        ScopedPrompter scope(prompter);
        // Enter takes the default button: No for the data-lost box.
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(AskDataLost(), BoxAnswer::No);
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->button(QMessageBox::Cancel)->click();
        });
        QCOMPARE(AskSaveChanges("x.voz"), BoxAnswer::Cancel);
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->reject();  // closed without a button
        });
        QCOMPARE(AskDataLost(), BoxAnswer::No);
    }
};

QTEST_MAIN(MessageBoxPrompterTest)
#include "MessageBoxPrompterTest.moc"
