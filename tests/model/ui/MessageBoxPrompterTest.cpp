// The QMessageBox prompter: what each standard box looks like on screen and the answer it gives.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "model/MessageBoxes.h"
#include "model/ui/MessageBoxPrompter.h"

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
