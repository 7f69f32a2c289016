/*
 * Runs the clock tool's main window: menus, toolbar, week view, action buttons and status labels
 * around one shared clock table. Menus, toolbar and buttons lead to common handlers, while file
 * choice, line editor and transfer go through function members that can be replaced. The editor
 * and the on-line test take the selected line from the shared data. A half-second timer keeps
 * Save, title and status text up to date. Closing first asks commands_ for permission and then
 * writes the settings.
 */
#include "clocktool/ui/FrmKlokken.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "clocktool/ClockBlock.h"
#include "clocktool/ClockDates.h"
#include "clocktool/ClockFile.h"
#include "clocktool/ui/ClockPictures.h"
#include "clocktool/ui/FrmClkCom.h"
#include "clocktool/ui/FrmClkEdit.h"
#include "clocktool/ui/ClockWeekView.h"
#include "link/ui/LiveLink.h"
#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ValueKinds.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/CenterForm.h"
#include "model/ui/ImageList.h"
#include "model/ui/FileDialogs.h"
#include "model/ui/WaitPointer.h"
#include "resources/pictures/Pictures.h"
#include "shell/IniSettings.h"
#include "shell/ProgramVersion.h"

namespace zeb {

namespace {

// Ties a toolbar position, counted from 1, to the key its click sends and to its first caption. A
// position without an entry becomes a separator.
struct ToolbarSpec {
    int Index;
    const char* Key;
    const char* Caption;
};

// Button 7 is the separator.
constexpr ToolbarSpec toolbarButtons[] = {
    {1, "NEW", "New"},         {2, "RCV", "Receive"},     {3, "SEND", "Transmit..."},
    {4, "OPEN", "Open..."},    {5, "SAVE", "Save"},       {6, "PRINT", "Print..."},
    {8, "LST_CONT", "Cont"},   {9, "LST_WORKD", "Work"},  {10, "LST_WKEND", "Wknd"},
    {11, "LST_SIMU", "Simu"},  {12, "LST_SPEC", "Spec"},
};

// Positions 8 to 12 stand for tables 0 to 4, so 10 gives the icon of table 2. Position 7 gets an
// empty icon, which still takes a place in the image list.
QIcon ToolbarPictureOf(int n) {
    using pictures::ToolbarPicture;
    switch (n) {
    case 1: return pictures::ToolbarIcon(ToolbarPicture::New);
    case 2: return pictures::ToolbarIcon(ToolbarPicture::Receive);
    case 3: return pictures::ToolbarIcon(ToolbarPicture::Send);
    case 4: return pictures::ToolbarIcon(ToolbarPicture::Open);
    case 5: return pictures::ToolbarIcon(ToolbarPicture::Save);
    case 6: return pictures::ToolbarIcon(ToolbarPicture::Print);
    default: return n >= 8 && n <= 12 ? clockpictures::TableIcon(n - 8) : QIcon();
    }
}

// Client-area geometry (pixels): the week view at the top left, the action buttons in the right column
// below the detail panel, the status labels at the bottom.
constexpr int ClientWidth = 840;
// Must stay above StatusTop: the week area ends at 570 and the labels start at 574.
constexpr int WeekHeight = 570;
constexpr int ButtonsLeft = 620;
constexpr int ButtonsTop = 410;
constexpr int ButtonWidth = 213;
constexpr int ButtonHeight = 28;
// Button height plus a gap of 6 pixels. Four buttons start at 410, 444, 478 and 512, and the last
// one ends at 540, clear of the status labels.
constexpr int ButtonStep = 34;
constexpr int StatusTop = 574;
// Leaves room for the labels, which are 20 high and end at 594.
constexpr int ClientHeight = 600;

// The week area while the program has no week view: the drawing area's frame and a note.
class WeekPlaceholder : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return QSize(ClientWidth, WeekHeight); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect pic(80, 40, 520, 504);
        p.fillRect(pic, palette().base());
        // drawRect draws its right and bottom edges one pixel beyond the rectangle's size, so the
        // frame is drawn one pixel smaller to stay on the filled area.
        p.setPen(palette().mid().color());
        p.drawRect(pic.adjusted(0, 0, -1, -1));
        p.setPen(palette().text().color());
        p.drawText(pic, Qt::AlignCenter | Qt::TextWordWrap, NotYetText());
    }

public:
    // Public and static because UpdateWeekCommands shows the same text as the tooltip of the
    // disabled commands.
    static QString NotYetText() { return QStringLiteral("The week view is not part of this build yet."); }
};

}  // namespace

// The order matters: the language tables are loaded before the captions are set, the controls
// exist before SetCaptions looks them up, and the window gets its size before it is centred.
FrmKlokken::FrmKlokken(ClockData& data, Installation& inst, AppStateRec& app, QWidget* parent)
    : QMainWindow(parent), data_(data), inst_(inst), app_(app), commands_(data, inst, app, *this) {
    setObjectName("FrmKlokken");
    setWindowIcon(pictures::ClockToolIcon());
    // Load: the dim-level table is always filled; the empty name is the model's constant.
    InitDimLevelTable();
    data_.WeekStart = MondayOfWeek(PcLocalTime());

    // The language tables (kind names, repeat units) for the current language, then the captions.
    ApplyLanguage(TableMode{});
    BuildMenus();
    BuildToolbar();
    BuildClient();
    SetCaptions();

    data_.DragLine = 0;
    // Lets code that holds only the data bring this window in line after the table is replaced:
    // the week is drawn again and the selection, which may point to a line that is gone, is
    // dropped.
    data_.TableReset = [this] {
        RedrawWeek();
        ClearSelection();
    };
    ClearSelection();

    globalTimer_ = new QTimer(this);
    globalTimer_->setObjectName("GlobalTimer");
    globalTimer_->setInterval(500);
    connect(globalTimer_, &QTimer::timeout, this, [this] { GlobalTimer_Timer(); });
    globalTimer_->start();

    mxOcx_ = new LiveLink(this);
    mxOcx_->setObjectName("MXOcx");

    // The kind comes from AskFile: 2 reads a configuration file, 1 saves a clock file, and any
    // other value opens one. The preset name is used for saving only.
    FileDialog = [this](int kind, const QString& preset) {
        FileDialogSpec spec;
        if (kind == 2) {
            spec.Filters = {"Brindel bestanden (*.voz)", "Alle bestanden (*)"};
        } else if (kind == 1) {
            spec.Save = true;
            spec.Filters = {"Klok bestanden (*.clk)", QString::fromStdString(GetText(5)) + " (*)"};
            spec.DefaultSuffix = QStringLiteral("clk");
            spec.Preset = preset;
        } else {
            spec.Filters = {"Klok bestanden (*.clk)", "Alle bestanden (*)"};
        }
        return RunFileDialog(this, spec);
    };
    // The editor lives for one call. It gets PressTableFilter so that a line stored in a table
    // that is switched off becomes visible.
    LineEditor = [this](int action) {
        FrmClkEdit editor(data_, inst_, this);
        editor.Action = action;
        editor.PressTableFilter = [this](int table) { PressTableFilter(table); };
        return editor.Run();
    };
    ClockTransfer = [this](bool receive) { return ShowClockTransferDialog(this, data_, inst_, app_, receive); };
    // Fills the title and status labels now instead of at the first tick, 500 ms later.
    GlobalTimer_Timer();
    adjustSize();
    CenterForm(*this);
}

// data_ belongs to the caller and the callback in it captures this window. Left in place, a later
// table reset would call into a destroyed object.
FrmKlokken::~FrmKlokken() { data_.TableReset = nullptr; }

void FrmKlokken::BuildMenus() {
    QMenuBar* bar = menuBar();
    auto addMenu = [](QWidget* parent, const char* name, const QString& title) {
        auto* m = new QMenu(title, parent);
        m->setObjectName(name);
        m->setToolTipsVisible(true);
        return m;
    };
    // Gives each action an object name, by which it can be looked up, and binds the handler to
    // this window, so the connection ends with the window.
    auto addItem = [this](QMenu* menu, const QString& name, const QString& text, auto handler) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto addSeparator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); };

    QMenu* file = addMenu(bar, "mmuFile", "File");
    bar->addMenu(file);
    addItem(file, "mmuFileOpenVOZ", "Read BRINDEL file", [this] { mmuFileOpenVOZ_Click(); });
    addSeparator(file, "mmuSep2");
    addItem(file, "mmuFileNew", "New", [this] { mmuFileNew_Click(); });
    addItem(file, "mmuFileOpenCLK", "Open...", [this] { mmuFileOpenCLK_Click(); });
    addItem(file, "mmuFileSave", "Save", [this] { mmuFileSave_Click(); });
    addItem(file, "mmuFileSaveAs", "Save as...", [this] { mmuFileSaveAs_Click(); });
    addSeparator(file, "mmuSep1");
    // Goes through closeEvent, so the menu asks the same question and saves the same settings as
    // the window's close button.
    addItem(file, "mmuClose", "Close", [this] { close(); });

    mmuEdit_ = addMenu(bar, "mmuEdit", "Edit");
    bar->addMenu(mmuEdit_);
    QMenu* editNew = addMenu(mmuEdit_, "mmuEditNew", "New");
    mmuEdit_->addMenu(editNew);
    const char* tables[] = {"Continue table", "Workday table", "Weekend table", "Simulation table", "Special table"};
    // The table number is captured by value. A reference to the loop variable would be dead by the
    // time the item is clicked.
    for (int t = 0; t < 5; ++t)
        addItem(editNew, QString("mmuNieuw_%1").arg(t), tables[t], [this, t] { mmuNieuw_Click(t); });
    mmuEditProp_ = addItem(mmuEdit_, "mmuEditProp", "Edit", [this] { mmuEditProp_Click(); });
    mmuDelete_ = addItem(mmuEdit_, "mmuDelete", "Delete", [this] { mmuDelete_Click(); });

    // "Communicatie" is the same in every language.
    QMenu* com = addMenu(bar, "mmuCom", "Communicatie");
    bar->addMenu(com);
    addItem(com, "mmuComSend", "Transmit...", [this] { mmuComSend_Click(); });
    addItem(com, "mmuComGet", "Receive", [this] { mmuComGet_Click(); });

    QMenu* help = addMenu(bar, "mnuhelp", "Help");
    bar->addMenu(help);
    addItem(help, "mnuHelpIndex", "Index", [] {});
    addSeparator(help, "mnuHelp1");
    addItem(help, "mnuHelpAbout", "Info...", [this] { mnuHelpAbout_Click(); });
}

void FrmKlokken::BuildToolbar() {
    tlb_ = new QToolBar(this);
    tlb_->setObjectName("Tlb");
    tlb_->setMovable(false);
    tlb_->setFloatable(false);
    tlb_->setIconSize(QSize(24, 24));
    tlb_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Together with the hidden toggle action below, this keeps the user from switching the toolbar
    // off through a context menu.
    tlb_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, tlb_);
    tlb_->toggleViewAction()->setVisible(false);

    imgList_ = new ImageList(this);
    imgList_->setObjectName("ImgList");
    imgClk_ = new ImageList(this);
    imgClk_->setObjectName("ImgClk");
    for (int n = 1; n <= clockpictures::FunctionIconCount; ++n) imgClk_->Add(QIcon(clockpictures::FunctionIcon(n)));

    for (int n = 1; n <= 12; ++n) {
        // Added before the separator check, so position 7 fills a place as well and Image(n) stays
        // in step with the toolbar position.
        imgList_->Add(ToolbarPictureOf(n));
        const auto* b = std::find_if(std::begin(toolbarButtons), std::end(toolbarButtons),
                                     [n](const ToolbarSpec& t) { return t.Index == n; });
        if (b == std::end(toolbarButtons)) {
            tlb_->addSeparator()->setObjectName(QString("Tlb_%1").arg(n));
            continue;
        }
        QAction* a = tlb_->addAction(imgList_->Image(n), b->Caption);
        a->setObjectName(QString("Tlb_%1").arg(n));
        a->setData(QString(b->Key));
        // The table filters start pressed, so the five tables are shown at first.
        if (n >= 8) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        const QString key = b->Key;
        connect(a, &QAction::triggered, this, [this, key] { Tlb_ButtonClick(key); });
    }
}

void FrmKlokken::BuildClient() {
    client_ = new QWidget(this);
    client_->setObjectName("Client");
    client_->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client_);

    // The factory may return no view. week_ then stays null, the placeholder takes its area, and
    // the methods below that use week_ test it first.
    week_ = MakeClockWeekView(ClockWeekContext{data_, inst_, [] { return PcLocalTime(); }}, client_);
    if (week_) {
        week_->setParent(client_);
        week_->move(0, 0);
        // A view without a size of its own gets the full week area.
        week_->resize(week_->sizeHint().isValid() ? week_->sizeHint() : QSize(ClientWidth, WeekHeight));
        connect(week_, &ClockWeekView::SelectionChanged, this, [this] { UpdateWeekCommands(); });
        connect(week_, &ClockWeekView::EditRequested, this, [this] { mmuEditProp_Click(); });
        // A line moved in the view can change the modified flag; running the timer's work at once
        // saves waiting for the next tick.
        connect(week_, &ClockWeekView::LineMoved, this, [this] { GlobalTimer_Timer(); });
        // The Edit menu doubles as the view's context menu, so both offer the same commands in the
        // same state.
        connect(week_, &ClockWeekView::ContextMenuRequested, this,
                [this](const QPoint& at) { mmuEdit_->exec(at); });
        weekPlace_ = week_;
    } else {
        weekPlace_ = new WeekPlaceholder(client_);
        weekPlace_->setObjectName("Pic");
        weekPlace_->setGeometry(0, 0, ClientWidth, WeekHeight);
    }

    // k is the row in the button column: row 3 is placed at 410 + 3 * 34 = 512.
    auto button = [this](const char* name, int k, auto handler) {
        auto* b = new QPushButton(client_);
        b->setObjectName(name);
        b->setGeometry(ButtonsLeft, ButtonsTop + ButtonStep * k, ButtonWidth, ButtonHeight);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    // Table 1 is the workday table, the same as its entry in the Edit, New menu.
    cmdAdd_ = button("CmdAdd", 0, [this] { mmuNieuw_Click(1); });
    cmdEdit_ = button("CmdEdit", 1, [this] { mmuEditProp_Click(); });
    cmdDelete_ = button("CmdDelete", 2, [this] { mmuDelete_Click(); });
    cmdTest_ = button("CmdTest", 3, [this] { CmdTest_Click(); });

    for (int i = 0; i < 2; ++i) {
        lblBrindel_[i] = new QLabel(client_);
        lblBrindel_[i]->setObjectName(QString("LblBrindel_%1").arg(i));
    }
    lblBrindel_[0]->setGeometry(10, StatusTop, 130, 20);
    lblBrindel_[1]->setGeometry(140, StatusTop, 460, 20);
    UpdateWeekCommands();
}

// Can be repeated at any time: it also runs on activation and on a language change.
// UpdateWeekCommands comes last because the tooltips of Edit and Delete are taken from the
// translated texts.
void FrmKlokken::SetCaptions() {
    ApplyLanguage(*this);
    // The toolbar shows the captions whole: an action's own icon text would drop "..." ("Transmit...").
    for (int n = 1; n <= 12; ++n)
        if (QAction* a = ToolbarButton(n); a && !a->isSeparator()) a->setIconText(a->text());
    UpdateWeekCommands();
}

// The commands depend on whether there is a week view, not on whether a line is selected. Without
// a view they are disabled and the tooltip says why.
void FrmKlokken::UpdateWeekCommands() {
    // Edit, Delete and the on-line test act on the line selected in the week view.
    const bool available = week_ != nullptr;
    const QString tip = available ? QString() : WeekPlaceholder::NotYetText();
    for (QWidget* w : {static_cast<QWidget*>(cmdEdit_), static_cast<QWidget*>(cmdDelete_),
                       static_cast<QWidget*>(cmdTest_)}) {
        if (!w) continue;
        w->setEnabled(available);
        w->setToolTip(tip);
    }
    for (QAction* a : {mmuEditProp_, mmuDelete_}) {
        if (!a) continue;
        a->setEnabled(available);
        a->setToolTip(available ? a->text() : tip);
    }
}

// Finds the action by the name given in BuildToolbar, counting from 1. Position 7 returns the
// separator, and an unknown number returns null.
QAction* FrmKlokken::ToolbarButton(int n) const { return findChild<QAction*>(QString("Tlb_%1").arg(n)); }

// Table 0 belongs to button 8 and table 4 to button 12. A number outside that range counts as not
// shown.
bool FrmKlokken::TableShown(int table) const {
    const QAction* a = table >= 0 && table < 5 ? ToolbarButton(table + 8) : nullptr;
    return a && a->isChecked();
}

// Only switches a table on; a filter that is already pressed is left alone. A number outside 0 to
// 4 is ignored, which matters because the line editor can pass on a stored table number that has
// no button.
void FrmKlokken::PressTableFilter(int table) {
    if (QAction* a = table >= 0 && table < 5 ? ToolbarButton(table + 8) : nullptr) {
        if (!a->isChecked()) {
            // setChecked does not send triggered, so Tlb_ButtonClick does not run and the week has
            // to be redrawn here.
            a->setChecked(true);
            RedrawWeek();
        }
    }
}

// Keys not named here, among them the LST_ filters, reach the last branch. Qt switches a checkable
// action before it sends triggered, so the new filter state can already be read there.
void FrmKlokken::Tlb_ButtonClick(const QString& key) {
    if (key == "NEW") mmuFileNew_Click();
    else if (key == "OPEN") mmuFileOpenCLK_Click();
    else if (key == "SAVE") mmuFileSave_Click();
    else if (key == "RCV") mmuComGet_Click();
    else if (key == "SEND") mmuComSend_Click();
    else ScrWeeks_Change();
}

// Works from the current state alone, so other methods call it directly after a change instead of
// waiting for the timer.
void FrmKlokken::GlobalTimer_Timer() {
    if (QAction* save = ToolbarButton(5)) save->setEnabled(data_.ClockState.ClockModified);
    const QString caption = "HOURVANE - " + QString::fromStdString(commands_.ShownClockFileName());
    // The title is set only when it differs, which spares the window system an update every half
    // second.
    if (windowTitle() != caption) setWindowTitle(caption);
    lblBrindel_[0]->setText(QString::fromStdString(GetText(1008)) + ":");
    lblBrindel_[1]->setText(QString::fromStdString(FileNameOfPath(app_.ConfigFileName)));
}

void FrmKlokken::mnuHelpAbout_Click() {
    BoxRequest box;
    box.Title = "Info";
    box.Text = "MORVANIX Domotic Systems \nHourvane version " + AboutVersionText(CurrentProgramVersion());
    box.Icon = BoxIcon::Information;
    CurrentPrompter().Show(box);
}

// Opens the port for this one test, sends the selected line's function at its stored level and
// ends the communication again. Without a valid selection nothing is sent; if the port does not
// open, the user hears a beep.
void FrmKlokken::CmdTest_Click() {
    const int opened = mxOcx_->InitComm(app_.ComPortNumber, static_cast<std::int16_t>(inst_.SystemSettings.BaudRate));
    if (opened == 0) {
        if (data_.SelectedLine > 0 && data_.SelectedLine <= static_cast<int>(ClockTableSize)) {
            // SelectedLine counts from 1 and the table from 0, so selection 1 is entry 0.
            const ClockLine& line = data_.ClockTable[static_cast<std::size_t>(data_.SelectedLine - 1)];
            mxOcx_->SetFunction(line.Kind, line.Number, line.Level);
        }
    } else {
        CurrentPrompter().Beep();
    }
    mxOcx_->EndComm();
}

// The three choosers below differ only in the kind they pass. A cancelled dialog gives an empty
// name, which becomes nullopt, so callers need not test for an empty path.
std::optional<std::string> FrmKlokken::AskFile(int kind, const std::string& preset) {
    // The working folder follows the dialog, so the next dialog without a folder of its own opens there.
    const QString chosen =
        ChooseFileThrough([&] { return FileDialog ? FileDialog(kind, QString::fromStdString(preset)) : QString(); });
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

std::optional<std::string> FrmKlokken::ChooseClockFileToOpen() { return AskFile(0, {}); }
std::optional<std::string> FrmKlokken::ChooseClockFileToSave(const std::string& preset) { return AskFile(1, preset); }
std::optional<std::string> FrmKlokken::ChooseConfigFile() { return AskFile(2, {}); }

// Passes the filter state along with each redraw, so the view does not need to know the toolbar.
void FrmKlokken::RedrawWeek() {
    if (!week_) return;
    std::array<bool, 5> shown{};
    for (int t = 0; t < 5; ++t) shown[static_cast<std::size_t>(t)] = TableShown(t);
    week_->SetTablesShown(shown);
    week_->Redraw();
}

void FrmKlokken::SetDayBands() {
    if (week_) week_->SetDayBands();
}

void FrmKlokken::ScrollToLine(int index) {
    if (week_) week_->ScrollToLine(index);
}

// The commands are updated even without a view, so that they stay disabled with their explanation.
void FrmKlokken::SelectLine(int index) {
    if (week_) week_->SelectLine(index);
    UpdateWeekCommands();
}

void FrmKlokken::RefreshSelection() {
    if (week_) week_->RefreshSelection();
    UpdateWeekCommands();
}

// With a view, clearing is left to it. Without one the selection is reset here, so that the test
// and the line editor find no line.
void FrmKlokken::ClearSelection() {
    if (week_) week_->ClearSelection();
    else data_.SelectedLine = 0;
}

void FrmKlokken::LanguageChanged() {
    // The name tables first: captions and the week's texts read them.
    ApplyLanguage(TableMode{});
    SetCaptions();
    GlobalTimer_Timer();
    if (week_) {
        // Refreshes the text of the selected line, and update then asks for a repaint with the new
        // names.
        week_->RefreshSelection();
        week_->update();
    }
}

// Without a line editor set, the answer is false, as after Cancel. The timer's work follows in
// both cases, because cancelling a new line changes the table too.
bool FrmKlokken::EditClockLine(int action) {
    const bool ok = LineEditor ? LineEditor(action) : false;
    GlobalTimer_Timer();
    return ok;
}

// The result says whether a table came in. It is false after a send, also a successful one, so it
// must not be read as success or failure of the transfer.
bool FrmKlokken::TransferClocks(bool receive) {
    const bool received = ClockTransfer ? ClockTransfer(receive) : false;
    GlobalTimer_Timer();
    return received;
}

// Calls do not nest: a second true keeps the existing wait pointer, and a single false removes it
// however many came before.
void FrmKlokken::SetBusyPointer(bool busy) {
    if (busy && !busy_) busy_ = std::make_unique<WaitPointer>(this);
    else if (!busy) busy_.reset();
}

// A refused close leaves the window open and writes no settings. unloaded_ is set after both
// writes, and the program is ended only when endProgram_ asks for it.
void FrmKlokken::closeEvent(QCloseEvent* event) {
    if (!commands_.QueryClose()) {
        event->ignore();
        return;
    }
    // Unload: the common settings, then the clock settings, then the end of the program.
    WriteIniSettings(app_, inst_);
    WriteClockSettings(data_, app_);
    unloaded_ = true;
    event->accept();
    if (endProgram_) QCoreApplication::quit();
}

void FrmKlokken::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed; the captions are then set
    // again from the current language.
    if (event->type() == QEvent::LanguageChange) SetCaptions();
    QMainWindow::changeEvent(event);
}

bool FrmKlokken::event(QEvent* event) {
    // The captions are refreshed each time the window becomes active, so a language change made
    // while another window was in front shows up on return.
    if (event->type() == QEvent::WindowActivate) SetCaptions();
    return QMainWindow::event(event);
}

void FrmKlokken::mousePressEvent(QMouseEvent* event) {
    // A press on the window itself, outside its controls.
    CurrentPrompter().Beep();
    QMainWindow::mousePressEvent(event);
}

}  // namespace zeb
