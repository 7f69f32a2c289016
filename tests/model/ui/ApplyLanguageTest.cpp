// Form captions on bare widget trees that carry the windows' object names.

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

#include <map>
#include <optional>
#include <string>

#include "model/CaptionTable.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/ImageList.h"

using namespace zeb;

namespace {

// Makes a named child that the form owns. The name matters because captions are matched to
// controls by object name, and the text "design" shows afterwards whether a caption was set. The
// choice is made at compile time because a group box has a title and no setText, so the other
// branch would not compile for it.
template <typename T>
T* Add(QWidget* parent, const char* name, const char* design = "design") {
    auto* w = new T(parent);
    w->setObjectName(name);
    if constexpr (std::is_base_of_v<QGroupBox, T>) w->setTitle(design);
    else w->setText(design);
    return w;
}

// Searches for a QObject because actions are not widgets. The two markers tell a control that is
// absent from one whose type has no branch here, and neither can pass for a caption.
QString Text(QWidget& form, const char* name) {
    QObject* o = form.findChild<QObject*>(name);
    if (!o) return "<missing>";
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    return "<?>";
}

// The main window: menus, an item array, a toolbar whose buttons are actions (separators count).
struct MainWindow {
    QMainWindow window;
    QToolBar* toolbar = nullptr;
    MainWindow() {
        window.setObjectName("FrmBrindel");
        // Contains a file name, so that the test can see a title set elsewhere survive
        // ApplyLanguage.
        window.setWindowTitle("MORVANIX Domotics - QUILLA.VOZ");
        auto* file = window.menuBar()->addMenu("design");
        file->setObjectName("MnuFile");
        auto* fileNew = file->addMenu("design");
        fileNew->setObjectName("MnuFileNew");
        // The number 2 is left out. The suffix is an index that belongs to the name, not the
        // position in the menu, so code that counts the entries would give the wrong captions
        // here.
        for (int k : {0, 1, 3, 4}) fileNew->addAction("design")->setObjectName(QString("MnuFileNewNew_%1").arg(k));
        file->addAction("design")->setObjectName("MnuFileOpen");
        auto* edit = window.menuBar()->addMenu("design");
        edit->setObjectName("MnuEdit");
        auto* outputs = edit->addMenu("design");
        outputs->setObjectName("MnuEditOutput");
        for (int k = 0; k < 4; ++k) outputs->addAction("design")->setObjectName(QString("MnuEditOutputList_%1").arg(k));
        edit->addAction("design")->setObjectName("View");

        auto* images = new ImageList(&window);
        images->setObjectName("ImageList1");
        // Images are numbered from 1, like the toolbar buttons, and Image(n) is later compared
        // with the icon of button n.
        for (int n = 1; n <= 14; ++n) {
            QPixmap p(8, 8);
            p.fill(QColor(n * 10, 0, 0));
            images->Add(QIcon(p));
        }
        toolbar = window.addToolBar("Tlb");
        toolbar->setObjectName("Tlb");
        for (int n = 1; n <= 14; ++n) {
            // A separator is an action too and takes up a number. Button 6 is actions()[5] only
            // because the separator at 5 is there; leaving it out would move the later tool tips
            // and images by one.
            if (n == 5 || n == 10 || n == 12) toolbar->addSeparator();
            else toolbar->addAction(QString("b%1").arg(n))->setToolTip("design");
        }
    }
};

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it.
// ApplyLanguage is used in two forms: with TableMode it refills the global name tables, and with a
// widget it sets the captions of that form by its object name. After a change of language the
// order is therefore SetLanguageOffset, then the tables, then the form, because some captions are
// put together from table names.
class ApplyLanguageTest : public QObject {
    Q_OBJECT

    RecordingPrompter rec;

private slots:
    void init() {
        SetPrompter(&rec);
        // Cleared before the tables are filled, so a text missing during that step stays in Boxes
        // and is noticed by the tests that expect none.
        rec.Boxes.clear();
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }
    // Runs after a failed test too, so a test may stop halfway in another language. The tables are
    // refilled after the offset is reset, as they hold texts and not ids. The prompter is taken
    // away last, so that it still records boxes raised while refilling.
    void cleanup() {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
        SetPrompter(nullptr);
    }

    void mainWindowMenusToolTipsAndImages() {
        MainWindow m;
        ApplyLanguage(m.window, 0);
        QCOMPARE(Text(m.window, "MnuFile"), QString("File"));
        QCOMPARE(Text(m.window, "MnuFileNew"), QString("New"));
        QCOMPARE(Text(m.window, "MnuFileNewNew_0"), QString("New MAGNORA"));
        QCOMPARE(Text(m.window, "MnuFileNewNew_3"), QString("New QUILLA"));
        QCOMPARE(Text(m.window, "MnuFileOpen"), QString("Open..."));
        QCOMPARE(Text(m.window, "MnuEditOutput"), QString("Outputs"));
        QCOMPARE(Text(m.window, "MnuEditOutputList_0"), QString("List"));
        QCOMPARE(Text(m.window, "MnuEditOutputList_3"), QString("Not connected"));
        QCOMPARE(Text(m.window, "View"), QString("Hierarchic list"));
        QCOMPARE(m.window.windowTitle(), QString("MORVANIX Domotics - QUILLA.VOZ"));  // not set here

        const auto actions = m.toolbar->actions();
        QCOMPARE(actions.size(), 14);
        QCOMPARE(actions[0]->toolTip(), QString("design"));  // button 1 keeps the window's own
        QCOMPARE(actions[1]->toolTip(), QString("Open..."));
        QCOMPARE(actions[5]->toolTip(), QString("Outputs"));
        QCOMPARE(actions[8]->toolTip(), QString("Rooms (for PALVEX)"));
        QCOMPARE(actions[13]->toolTip(), QString("Hierarchic list"));
        auto* images = m.window.findChild<ImageList*>("ImageList1");
        // The numbers skipped, 5, 10 and 12, are the separators. Equal cache keys mean that the
        // button shows the very icon from the list and not just one that looks alike.
        for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 11, 13, 14})
            QCOMPARE(actions[n - 1]->icon().cacheKey(), images->Image(n).cacheKey());
        QVERIFY(rec.Boxes.empty());
    }

    void nameTablesEmptyGiveOnlyTheWord() {
        MainWindow m;
        // ModelNames is global, so clearing it shows that the model name is added when the
        // captions are applied: with an empty name only "New " and its blank remain.
        for (auto& s : ModelNames) s.clear();
        ApplyLanguage(m.window);
        QCOMPARE(Text(m.window, "MnuFileNewNew_1"), QString("New "));
        // Refilling the table does not touch a form that already has its captions, so the form has
        // to be passed again before BRAVOLT appears.
        ApplyLanguage(TableMode{});
        ApplyLanguage(m.window);
        QCOMPARE(Text(m.window, "MnuFileNewNew_1"), QString("New BRAVOLT"));
    }

    void optionsTabsArraysAndTitle() {
        QDialog d;
        d.setObjectName("FrmOptions");
        auto* tabs = new QTabWidget(&d);
        tabs->setObjectName("TabOption");
        // Tabs are addressed by position, counted from 0, whereas the other controls here are
        // found by names that end in an index.
        for (int i = 0; i < 3; ++i) tabs->addTab(new QWidget, "design");
        Add<QPushButton>(&d, "cmdOk");
        Add<QGroupBox>(&d, "FraUser_1");
        Add<QGroupBox>(&d, "FraUser_2");
        Add<QLabel>(&d, "LblLongPress_1");
        for (int k = 0; k < 7; ++k) Add<QCheckBox>(&d, QString("ChkWorkday_%1").arg(k).toLatin1().constData());
        // The index 2 is missing here as well, yet OptSystem_4 must still get the name that
        // belongs to 4.
        for (int k : {0, 1, 3, 4}) Add<QRadioButton>(&d, QString("OptSystem_%1").arg(k).toLatin1().constData());
        ApplyLanguage(d, 0);
        QCOMPARE(d.windowTitle(), QString("Options"));
        QCOMPARE(tabs->tabText(0), QString("System setup"));
        QCOMPARE(tabs->tabText(1), QString("Option"));
        QCOMPARE(tabs->tabText(2), QString("Sensor"));
        // The same control name can have another text in another window: cmdOk reads "Close" here
        // and "OK" in FrmName. The window's object name has to be part of the lookup.
        QCOMPARE(Text(d, "cmdOk"), QString("Close"));
        QCOMPARE(Text(d, "FraUser_1"), QString("Principal/Site:"));
        QCOMPARE(Text(d, "FraUser_2"), QString("Installer:"));
        QCOMPARE(Text(d, "LblLongPress_1"), QString("Direct inputs: LONG press "));
        QCOMPARE(Text(d, "ChkWorkday_0"), QString("Monday"));
        QCOMPARE(Text(d, "ChkWorkday_6"), QString("Sunday"));
        QCOMPARE(Text(d, "OptSystem_4"), QString("TERRAX"));
        QVERIFY(rec.Boxes.empty());  // controls the bare tree lacks are skipped quietly
    }

    void listWindowModesAndLanguageChange() {
        QDialog d;
        d.setObjectName("FrmList");
        d.setWindowTitle("design");
        Add<QGroupBox>(&d, "fraListSelect");
        Add<QLabel>(&d, "lblGroup");
        Add<QPushButton>(&d, "cmdListCopy");
        Add<QPushButton>(&d, "CmdOff");
        // The second argument picks the variant of the window. Here 3 gives the function list, and
        // the calls below with 1 and 4 change the title of the same dialog.
        ApplyLanguage(d, 3);
        QCOMPARE(d.windowTitle(), QString("List Functions"));
        QCOMPARE(Text(d, "fraListSelect"), QString("Select Function:"));
        QCOMPARE(Text(d, "lblGroup"), QString("Type of list:"));
        QCOMPARE(Text(d, "cmdListCopy"), QString("Copie"));
        QCOMPARE(Text(d, "CmdOff"), QString("Swicth OFF"));
        ApplyLanguage(d, 1);
        QCOMPARE(d.windowTitle(), QString("List Outputs"));
        QCOMPARE(Text(d, "fraListSelect"), QString("Select Function:"));  // mode 1 leaves it

        // From here the expected texts come from GetText, so the test checks which ids are used
        // and how they are joined, not the German wording. The title is text 560, a blank and text
        // 1069.
        SetLanguageOffset(30000);
        ApplyLanguage(d, 4);
        QCOMPARE(d.windowTitle(), QString::fromStdString(GetText(560) + " " + GetText(1069)));
        QCOMPARE(Text(d, "fraListSelect"), QString::fromStdString(GetText(21) + ":"));
        QCOMPARE(Text(d, "cmdListCopy"), QString::fromStdString(GetText(34)));
        QCOMPARE(Text(d, "CmdOff"), QString::fromStdString(GetText(1000)));
    }

    void nameDialogVariantsAndUnknownWindows() {
        QDialog d;
        d.setObjectName("FrmName");
        d.setWindowTitle("design");
        Add<QGroupBox>(&d, "fraName");
        Add<QPushButton>(&d, "cmdOk");
        // This variant sets the frame and the button but leaves the title as it was; 15 and 0
        // further down do set one.
        ApplyLanguage(d, 7);
        QCOMPARE(d.windowTitle(), QString("design"));
        QCOMPARE(Text(d, "fraName"), QString("Name:"));
        QCOMPARE(Text(d, "cmdOk"), QString("OK"));
        ApplyLanguage(d, 15);
        QCOMPARE(d.windowTitle(), QString("Define Flags:"));
        ApplyLanguage(d, 0);
        QCOMPARE(d.windowTitle(), QString("Not connected"));

        QDialog language;
        // For this window name neither the title nor cmdOk is set, although cmdOk has a caption in
        // other windows. A control name on its own is not enough to be given a text.
        language.setObjectName("FrmLanguage");
        language.setWindowTitle("design");
        Add<QPushButton>(&language, "cmdOk");
        ApplyLanguage(language);
        QCOMPARE(language.windowTitle(), QString("design"));
        QCOMPARE(Text(language, "cmdOk"), QString("design"));
    }

    void clockToolToolbarCaptionsByNamedActions() {
        QMainWindow w;
        w.setObjectName("FrmKlokken");
        // "Tlb" is only the title of the bar here, and no object name is set. The captions must
        // therefore reach the actions through their own names, Tlb_1 to Tlb_12, and not through
        // the bar and a position.
        auto* bar = w.addToolBar("Tlb");
        for (int n = 1; n <= 12; ++n) {
            QAction* a = bar->addAction("design");
            a->setObjectName(QString("Tlb_%1").arg(n));
        }
        auto* add = Add<QPushButton>(&w, "CmdAdd");
        ApplyLanguage(w);
        QCOMPARE(Text(w, "Tlb_1"), QString("New"));
        QCOMPARE(Text(w, "Tlb_2"), QString("Receive"));
        // No caption is set for button 7, so it keeps its design text while its neighbours in the
        // numbering may change.
        QCOMPARE(Text(w, "Tlb_7"), QString("design"));
        QCOMPARE(Text(w, "Tlb_12"), QString("Spec"));
        QCOMPARE(add->text(), QString("Action Add"));
    }

    // Every window of the table, in each of its variants, on a bare tree that carries every control the
    // table names: every setting lands on its control, and a language change replaces every one of them.
    void everySettingOfEveryWindowFollowsTheLanguage() {
        // The empty value stands for a call without a variant, which is not the same as variant 0.
        const std::optional<int> kinds[] = {std::nullopt, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 101};
        // Both totals run over all windows and variants and are compared at the end in whole
        // numbers: changed * 10 >= total * 8 asks for 80 percent, so 80 of 100 passes and 79 does
        // not.
        int total = 0;
        int totalChanged = 0;
        for (const std::string& window : CaptionWindowNames()) {
            for (const std::optional<int>& kind : kinds) {
                // QVERIFY2 leaves the test at the first mismatch, so its message has to name the
                // window and the variant by itself.
                const QString where = QString::fromStdString(window) + " kind " +
                                      (kind ? QString::number(*kind) : QString("none"));
                // The previous round ended in another language. The tables must be back in English
                // before FormCaptions is asked, since its texts can contain names from them.
                SetLanguageOffset(0);
                ApplyLanguage(TableMode{});
                // A new form for each variant, so that a caption left by the variant before cannot
                // pass for one set now.
                QWidget form;
                form.setObjectName(QString::fromStdString(window));
                form.setWindowTitle("design");
                for (const CaptionSetting& s : FormCaptions(window, kind)) {
                    const QString control = QString::fromStdString(s.Control);
                    switch (s.Target) {
                        case CaptionTarget::WindowTitle:
                            break;
                        case CaptionTarget::Caption: {
                            const QString name = QString::fromStdString(s.ObjectName());
                            // A name is added once even if several settings use it, because
                            // findChild would return only one of two labels with the same name. A
                            // label will do, as only its text is read back.
                            if (!form.findChild<QObject*>(name)) Add<QLabel>(&form, name.toLatin1().constData());
                            break;
                        }
                        case CaptionTarget::TabCaption: {
                            // Tab indexes start at 0, so index 2 needs three tabs and the loop
                            // goes on while the count is not above the index.
                            auto* tabs = form.findChild<QTabWidget*>(control);
                            if (!tabs) {
                                tabs = new QTabWidget(&form);
                                tabs->setObjectName(control);
                            }
                            while (tabs->count() <= s.Index) tabs->addTab(new QWidget, "design");
                            break;
                        }
                        case CaptionTarget::ButtonCaption:
                        case CaptionTarget::ButtonToolTip:
                        case CaptionTarget::ButtonImage: {
                            // Button numbers start at 1, so button 3 needs three actions and the
                            // loop stops as soon as the size equals the index. Caption, tool tip
                            // and image settings for one bar share these actions.
                            auto* bar = form.findChild<QToolBar*>(control);
                            if (!bar) {
                                bar = new QToolBar(&form);
                                bar->setObjectName(control);
                            }
                            while (bar->actions().size() < s.Index) bar->addAction("design")->setToolTip("design");
                            break;
                        }
                        case CaptionTarget::ImageList: {
                            auto* images = new ImageList(&form);
                            // For this target the Text field holds the object name of the image
                            // list and not a caption, which is also why it is left out of the text
                            // comparison below.
                            images->setObjectName(QString::fromStdString(s.Text));
                            for (int n = 1; n <= 14; ++n) {
                                QPixmap p(8, 8);
                                p.fill(QColor(n * 10, 0, 0));
                                images->Add(QIcon(p));
                            }
                            break;
                        }
                    }
                }

                int changed = 0;
                std::map<std::string, QString> english;
                // English comes first because it fills the map that the German texts are compared
                // with. 5000 comes last and is only checked for landing on its controls, over
                // texts already translated once. The form is kept through all three, so a setting
                // that is skipped still shows the language before.
                for (int offset : {0, 30000, 5000}) {
                    SetLanguageOffset(offset);
                    ApplyLanguage(TableMode{});
                    ApplyLanguage(form, kind);
                    // Asked again after the switch, so that s.Text is in the language now active;
                    // the list used to build the form was English.
                    for (const CaptionSetting& s : FormCaptions(window, kind)) {
                        const QString want = QString::fromStdString(s.Text);
                        // Name, target and index together make the key, since one button can have
                        // both a caption and a tool tip, and one tab widget has several tabs.
                        const QString key = QString::fromStdString(s.ObjectName()) + "/" +
                                            QString::number(static_cast<int>(s.Target)) + "/" + QString::number(s.Index);
                        auto* bar = form.findChild<QToolBar*>(QString::fromStdString(s.Control));
                        // Button n is action n - 1. value() gives a null pointer when the bar is
                        // too short, which turns into "<missing>" below instead of an access
                        // outside the list.
                        QAction* action = bar && s.Index >= 1 ? bar->actions().value(s.Index - 1) : nullptr;
                        QString got;
                        switch (s.Target) {
                            case CaptionTarget::WindowTitle: got = form.windowTitle(); break;
                            case CaptionTarget::Caption: got = Text(form, s.ObjectName().c_str()); break;
                            case CaptionTarget::TabCaption:
                                got = form.findChild<QTabWidget*>(QString::fromStdString(s.Control))->tabText(s.Index);
                                break;
                            case CaptionTarget::ButtonCaption: got = action ? action->text() : "<missing>"; break;
                            case CaptionTarget::ButtonToolTip: got = action ? action->toolTip() : "<missing>"; break;
                            case CaptionTarget::ButtonImage:
                                // Only the presence of an icon is checked here; the main window
                                // test compares which image it is. The continue goes on with the
                                // next setting and so skips the text comparison after the switch.
                                QVERIFY2(action && !action->icon().isNull(), qPrintable(where + " image " + key));
                                continue;
                            case CaptionTarget::ImageList: continue;
                        }
                        QVERIFY2(got == want, qPrintable(where + " " + key + ": " + got + " != " + want));
                        if (offset == 0) english[key.toStdString()] = got;
                        else if (offset == 30000 && english[key.toStdString()] != got) ++changed;
                    }
                }
                totalChanged += changed;
                // Images are not counted because they do not change with the language and would
                // lower the share of changed texts.
                for (const CaptionSetting& s : FormCaptions(window, kind))
                    if (s.Target != CaptionTarget::ButtonImage && s.Target != CaptionTarget::ImageList) ++total;
            }
        }
        // German replaces most of them (a few words, such as "OK" or "Name", read the same).
        QVERIFY2(totalChanged * 10 >= total * 8, qPrintable(QString("%1 of %2").arg(totalChanged).arg(total)));
        // No box in the whole run means that no text used by these windows was reported missing in
        // the three languages tried.
        QVERIFY(rec.Boxes.empty());
    }

    void printingDialogLabelAndKindNames() {
        QDialog d;
        d.setObjectName("FrmPrinting");
        auto* label = Add<QLabel>(&d, "LblPrint");
        ApplyLanguage(d);
        QCOMPARE(d.windowTitle(), QString("Printing ..."));
        // The label repeats the text of the title with one more " ..." behind it, so the doubled
        // dots are expected.
        QCOMPARE(label->text(), QString("Printing ... ..."));

        QDialog p;
        p.setObjectName("FrmPrint");
        // The suffixes are not consecutive and not in order. Each caption goes with the number in
        // the name, so ChkFnc_15 must read "Flags" although it is the twelfth box added.
        for (int k : {5, 6, 7, 8, 9, 10, 11, 54, 60, 3, 4, 15}) Add<QCheckBox>(&p, QString("ChkFnc_%1").arg(k).toLatin1().constData());
        ApplyLanguage(p);
        QCOMPARE(Text(p, "ChkFnc_5"), QString("Timed function"));
        QCOMPARE(Text(p, "ChkFnc_60"), QString("Condition"));
        QCOMPARE(Text(p, "ChkFnc_15"), QString("Flags"));
    }
};

// Supplies main and the application object, which must exist before widgets and pixmaps are made.
// The moc output is included after it because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_MAIN(ApplyLanguageTest)
#include "ApplyLanguageTest.moc"
