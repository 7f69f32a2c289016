/*
 * Builds the main window and runs its commands: one installation, held in data_, is created,
 * opened, saved, edited through a tree or lists, and transferred. Menu items and toolbar buttons
 * end in the same click methods, which change data_ and then refresh the caption, the status bar
 * and, if it is showing, the tree. The Save button's enabled state is the record of unsaved
 * changes, and AskAndSave and closeEvent act on it. Many commands go through Hooks(); some have a
 * fallback here, others are greyed out without their hook. Building the tree processes events, so
 * building_ guards against a second build or a close in the middle of it.
 */
#include "shell/FrmBrindel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>

#include "configfile/ConfigFile.h"
#include "configfile/FileMessages.h"
#include "link/ui/LiveLink.h"
#include "link/ui/LivePollTimer.h"
#include "model/MessageBoxes.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "model/Utilities.h"
#include "model/Kinds.h"
#include "model/ValueKinds.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/FileDialogs.h"
#include "model/ui/ImageList.h"
#include "model/ui/WaitPointer.h"
#include "printing/FrmPrinting.h"
#include "resources/pictures/Pictures.h"
#include "shell/IniSettings.h"
#include "shell/InstallationTree.h"
#include "shell/ProgramVersion.h"
#include "shell/ShellHooks.h"

namespace zeb {

namespace {

using pictures::ToolbarPicture;

QString Tr(int id) { return QString::fromStdString(GetText(id)); }

// Help, Index when the help file of the language is missing: said in that language.
constexpr OwnText NoHelpFileText{
    "No English help file is installed.\n(%1 was not found beside the program.)",
    "לא מותקן קובץ עזרה בעברית.\n(%1 לא נמצא ליד התוכנית.)",
    "Er is geen Nederlands helpbestand geïnstalleerd.\n(%1 staat niet bij het programma.)",
    "Aucun fichier d'aide en français n'est installé.\n(%1 est introuvable à côté du programme.)",
    "Es ist keine deutsche Hilfedatei installiert.\n(%1 wurde neben dem Programm nicht gefunden.)",
    "No hay ningún archivo de ayuda en español instalado.\n(No se encontró %1 junto al programa.)",
    "Nessun file della guida in italiano è installato.\n(%1 non è stato trovato accanto al programma.)",
    "Nenhum arquivo de ajuda em português está instalado.\n(%1 não foi encontrado junto ao programa.)",
};

// Twips per pixel of the window's screen (1440 twips an inch).
double TwipsPerPixel(const QWidget& w) {
    // At least 1, so that the division below cannot be by zero.
    const int dpi = std::max(1, w.logicalDpiY());
    // At 96 dots an inch this gives 15, so a measure of 300 twips becomes 20 pixels.
    return 1440.0 / dpi;
}

// One button of the toolbar. Index is its place in the bar and the number in its object name
// "Tlb_n"; Key is what Tlb_ButtonClick chooses the command by, so a key changed here must be
// changed there too.
struct ToolbarButtonSpec {
    int Index;
    const char* Key;
    ToolbarPicture Picture;
    const char* ToolTip;  // design-time English tooltip
};

// The numbers left out (5, 10 and 12) are the separators: BuildToolbar puts one wherever it finds
// no entry for a number from 1 to 14.
constexpr ToolbarButtonSpec toolbarButtons[] = {
    {1, "New", ToolbarPicture::New, "New"},
    {2, "Open", ToolbarPicture::Open, "Open..."},
    {3, "Save", ToolbarPicture::Save, "Save"},
    {4, "Print", ToolbarPicture::Print, "Print..."},
    {6, "O", ToolbarPicture::Outputs, "Outputs"},
    {7, "I", ToolbarPicture::Inputs, "Inputs and others"},
    {8, "F", ToolbarPicture::Functions, "Functions"},
    {9, "R", ToolbarPicture::Rooms, "Rooms (for PALVEX)"},
    {11, "Com", ToolbarPicture::Transmit, "Transmit..."},
    {13, "Opt", ToolbarPicture::Options, "Options..."},
    {14, "View", ToolbarPicture::View, "Hierarchic list"},
};

// The model numbers offered under File, New. Each one goes as it stands to mnuFileNewNew_Click and
// from there to SetModel, so the gap at 2 must stay a gap and the values are not positions in the
// menu.
constexpr int modelItems[] = {0, 1, 3, 4};

}  // namespace

// Creates the widgets first, then the link and its poll, and last runs the load steps. data is
// kept by reference and also handed on to the poll, so it must outlive the window.
FrmBrindel::FrmBrindel(ProgramData& data, QWidget* parent) : QMainWindow(parent), data_(data) {
    setObjectName("FrmBrindel");
    setWindowIcon(pictures::ApplicationIcon());
    setMinimumSize(320, 240);
    resize(900, 620);

    // The client area: the tree over the background picture.
    client_ = new QWidget(this);
    client_->setObjectName("Client");
    setCentralWidget(client_);
    imaBrindelJt_ = new QLabel(client_);
    imaBrindelJt_->setObjectName("imaBrindelJt");
    imaBrindelJt_->setScaledContents(true);
    outl_ = new QTreeWidget(client_);
    outl_->setObjectName("Outl");
    outl_->setHeaderHidden(true);
    outl_->setColumnCount(1);
    // Whether the tree is hidden doubles as the setting of the hierarchic view: the commands ask
    // outl_->isHidden() to decide if a change calls for a redraw.
    outl_->hide();
    connect(outl_, &QTreeWidget::itemDoubleClicked, this, [this] { Outl_DblClick(); });

    // The bars must exist before the load steps below: the layout measures them, and
    // SetInstallationModified and DrawScreenInfo use toolbar buttons without a null check.
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();

    // The connection indicator at the bottom right, above the status bar.
    aviConn_ = new pictures::ConnectionAnimation(this);
    aviConn_->setObjectName("AviConn");
    aviConn_->resize(aviConn_->sizeHint());
    aviConn_->hide();
    picConn_ = new QLabel(this);
    picConn_->setObjectName("PicConn");
    picConn_->setPixmap(pictures::ConnectionPicture(18));
    picConn_->resize(20, 20);

    // The live link and the poll timer that keeps it going.
    mxocx_ = new LiveLink(this);
    mxocx_->setObjectName("MXocx");
    connect(mxocx_, &LiveLink::Relay, this, &FrmBrindel::MXocx_Relay);
    connect(mxocx_, &LiveLink::Dimmer, this, &FrmBrindel::MXocx_Dimmer);
    connect(mxocx_, &LiveLink::Proces, this, &FrmBrindel::MXocx_Proces);
    connect(mxocx_, &LiveLink::Flag, this, &FrmBrindel::MXocx_Flag);
    connect(mxocx_, &LiveLink::Condition, this, &FrmBrindel::MXocx_Condition);
    // The settings are passed as a function, so that they are worked out from data_ when the poll
    // asks for them and follow an installation opened later.
    poll_ = new LivePollTimer(*mxocx_, data_.LivePoll, [this] { return LivePollSettingsOf(data_.Inst, data_.App); },
                              this);
    // The poll's own timer, kept so that the transfer command can stop and restart it and
    // closeEvent can stop it.
    conn_ = poll_->Conn();
    LivePollAnimation animation;
    // isHidden tells whether the animation itself was hidden; isVisible would also be false while
    // the main window is not on screen.
    animation.Visible = [this] { return !aviConn_->isHidden(); };
    animation.Show = [this] {
        // The animation overlaps the still connection picture, which VoorbladLayout leaves on top,
        // so showing it must also raise it.
        aviConn_->SetAutoPlay(true);
        aviConn_->show();
        aviConn_->raise();
    };
    animation.Hide = [this] {
        aviConn_->SetAutoPlay(false);
        aviConn_->hide();
        aviConn_->lower();
    };
    poll_->SetAnimation(animation);

    // Load.
    setWindowState(windowState() | Qt::WindowMaximized);
    // Runs after the bars are built, as it works on the menu items and buttons that exist by then.
    ApplyWindowLanguage();
    // The window is not on screen yet, so the bars count as having no height here; showEvent
    // repeats the layout with the real ones.
    VoorbladLayout();
    InitDimLevelTable();
    SetInstallationModified(false);
    // The model must be set before DrawScreenInfo below, which shows its name in the status bar
    // and in the tooltip of the New button.
    SetModel(data_.Inst, ModelIndex::Quilla);
    UpdateAvailableCommands();
    DrawScreenInfo();

    // ChooseFile calls this through the member, so another function can be put in its place. The
    // filter names are fetched at each call and so follow the language then in use.
    FileDialog = [this](bool save, const QString& start) {
        FileDialogSpec spec;
        spec.Save = save;
        spec.Filters = {Tr(4) + " (*.voz)", Tr(5) + " (*)"};
        spec.Preset = start;
        // Only a name to save under gets the ending added; a file to open is taken as chosen.
        if (save) spec.DefaultSuffix = QStringLiteral("voz");
        return RunFileDialog(this, spec);
    };
}

FrmBrindel::~FrmBrindel() = default;

void FrmBrindel::BuildMenus() {
    QMenuBar* bar = menuBar();
    // The object names given here are more than labels: UpdateAvailableCommands finds its menu
    // items by them.
    auto addMenu = [](QWidget* parent, const char* name, const QString& title) {
        auto* m = new QMenu(title, parent);
        m->setObjectName(name);
        m->setToolTipsVisible(true);
        return m;
    };
    // Names the action, connects it to its handler and returns it, for a caller that needs it
    // later as view_ does. With this as the context object, the connection ends with the window.
    auto addItem = [this](QMenu* menu, const QString& name, const QString& text, auto handler) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    QMenu* file = addMenu(bar, "MnuFile", "&File");
    bar->addMenu(file);
    QMenu* fileNew = addMenu(file, "MnuFileNew", "New");
    file->addMenu(fileNew);
    for (int k : modelItems)
        addItem(fileNew, QString("MnuFileNewNew_%1").arg(k), "New", [this, k] { mnuFileNewNew_Click(k); });
    addItem(file, "MnuFileOpen", "Open...", [this] { mnuFileOpen_Click(); });
    addItem(file, "MnuFileSave", "Save", [this] { MnuFileSave_Click(); });
    addItem(file, "MnuFileSaveAs", "Save as...", [this] { MnuFileSaveAs_Click(); });
    file->addSeparator();
    addItem(file, "MnuFilePrint", "Print...", [this] { MnuFilePrint_Click(); });
    addItem(file, "MnuFilePrinterSetup", "Printer Setup...", [this] { MnuFilePrinterSetup_Click(); });
    file->addSeparator();
    addItem(file, "MnuFileExit", "Exit", [this] { MnuFileExit_Click(); });

    QMenu* edit = addMenu(bar, "MnuEdit", "&Edit");
    bar->addMenu(edit);
    QMenu* outputs = addMenu(edit, "MnuEditOutput", "Outputs");
    edit->addMenu(outputs);
    const char* outputItems[] = {"List", "Relay modules", "Dimmer modules", "Not connected"};
    // The position i becomes both the end of the object name and the argument of the click method,
    // which translates it into a list group.
    for (int i = 0; i < 4; ++i)
        addItem(outputs, QString("MnuEditOutputList_%1").arg(i), outputItems[i], [this, i] { MnuEditOutputList_Click(i); });
    QMenu* inputs = addMenu(edit, "MnuEditTouchpanel", "Inputs and others");
    edit->addMenu(inputs);
    const char* inputItems[] = {"All", "Touch panels", "Inputs", "Others"};
    for (int i = 0; i < 4; ++i)
        addItem(inputs, QString("MnuEditTouchpanelList_%1").arg(i), inputItems[i],
                [this, i] { MnuEditTouchpanelList_Click(i); });
    addItem(edit, "MnuEditFnc", "Functions", [this] { MnuEditFnc_Click(); });
    addItem(edit, "MnuEditRooms", "Rooms (for PALVEX)", [this] { MnuEditRooms_Click(); });

    QMenu* com = addMenu(bar, "MnuCommunication", "&Communication");
    bar->addMenu(com);
    addItem(com, "MnuCommunicationTransmit", "Transmit...", [this] { MnuCommunicationTransmit_Click(); });

    QMenu* options = addMenu(bar, "MnuOptions", "E&xtra");
    bar->addMenu(options);
    addItem(options, "MnuOptionsOptions", "Options...", [this] { MnuOptionsOptions_Click(); });
    view_ = addItem(options, "View", "Hierarchic list", [this] { View_Click(); });
    // A click flips the check mark by itself; View_Click then sets it to what the tree really
    // shows. It uses setChecked, which does not emit triggered, so the handler is not called
    // again.
    view_->setCheckable(true);

    QMenu* help = addMenu(bar, "MnuHelp", "&Help");
    bar->addMenu(help);
    addItem(help, "MnuHelpIndex", "Index", [this] { MnuHelpIndex_Click(); });
    help->addSeparator();
    addItem(help, "MnuHelpAbout", "Info...", [this] { MnuHelpAbout_Click(); });
}

void FrmBrindel::BuildToolbar() {
    tlb_ = new QToolBar(this);
    tlb_->setObjectName("Tlb");
    tlb_->setMovable(false);
    tlb_->setFloatable(false);
    tlb_->setIconSize(QSize(24, 24));
    tlb_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, tlb_);
    // Takes the toolbar out of the main window's context menu, where it could otherwise be
    // switched off.
    tlb_->toggleViewAction()->setVisible(false);

    auto* images = new ImageList(this);
    images->setObjectName("ImageList1");
    auto* treeImages = new ImageList(this);  // the tree's node icons live in TreeIcon; kept for the design
    treeImages->setObjectName("ImageListTree");
    // Walks through the numbers and not through the table, so that the gaps between them turn into
    // separators in the right places.
    for (int n = 1; n <= 14; ++n) {
        const auto* b = std::find_if(std::begin(toolbarButtons), std::end(toolbarButtons),
                                     [n](const ToolbarButtonSpec& t) { return t.Index == n; });
        if (b == std::end(toolbarButtons)) {
            // An empty icon for the separator keeps the images in step with the button numbers.
            images->Add(QIcon());
            QAction* sep = tlb_->addSeparator();
            sep->setObjectName(QString("Tlb_%1").arg(n));
            continue;
        }
        images->Add(pictures::ToolbarIcon(b->Picture));
        QAction* a = tlb_->addAction(pictures::ToolbarIcon(b->Picture), b->ToolTip);
        a->setObjectName(QString("Tlb_%1").arg(n));
        a->setData(QString(b->Key));
        a->setToolTip(b->ToolTip);
        // The View button carries a check mark like the menu item view_; View_Click sets the two
        // together.
        if (n == 14) a->setCheckable(true);
        // A copy, owned by the connection, so that the handler does not depend on b, which lives
        // only for this turn of the loop.
        const QString key = b->Key;
        connect(a, &QAction::triggered, this, [this, key] { Tlb_ButtonClick(key); });
    }
}

void FrmBrindel::BuildStatusBar() {
    sbr_ = new QStatusBar(this);
    sbr_->setObjectName("sbr");
    sbr_->setSizeGripEnabled(false);
    setStatusBar(sbr_);
    sbrModel_ = new QLabel(sbr_);
    sbrModel_->setObjectName("sbr_1");
    sbrModel_->setMinimumWidth(160);
    auto* middle = new QLabel(sbr_);
    middle->setObjectName("sbr_2");
    sbrVersion_ = new QLabel(sbr_);
    sbrVersion_->setObjectName("sbr_3");
    // VoorbladLayout places the indicator over this strip. The indicator is a child of the main
    // window and takes no part in the bar's own layout, so without the strip the version text
    // would lie under it.
    auto* indicatorRoom = new QWidget(sbr_);  // room for the connection indicator
    indicatorRoom->setFixedWidth(60);
    sbr_->addWidget(sbrModel_);
    // The stretch of 1 gives the middle label the spare width, which keeps the model name left and
    // the version right.
    sbr_->addWidget(middle, 1);
    sbr_->addPermanentWidget(sbrVersion_);
    sbr_->addPermanentWidget(indicatorRoom);
}

// Finds a button by its object name, at any depth below the window. It returns null before
// BuildToolbar has run or for a number outside 1 to 14; MarkUnavailable accepts that, but the
// callers that use the result directly do not.
QAction* FrmBrindel::ToolbarButton(int n) const { return findChild<QAction*>(QString("Tlb_%1").arg(n)); }

// There is no separate flag for unsaved changes: the enabled state of the Save button is the flag.
// Enabling or disabling button 3 for another reason would change what AskAndSave and closeEvent
// do. The Save item in the File menu does not follow it.
bool FrmBrindel::InstallationModified() const { return ToolbarButton(3)->isEnabled(); }

void FrmBrindel::SetInstallationModified(bool on) { ToolbarButton(3)->setEnabled(on); }

// Enables or disables a command and keeps a note in its tooltip while it is unavailable. A null
// action is skipped, so callers can pass the result of a search straight in.
void FrmBrindel::MarkUnavailable(QAction* action, bool available) {
    if (!action) return;
    action->setEnabled(available);
    const QString mark = " (" + NotAvailableText() + ")";
    QString tip = action->toolTip();
    // An earlier mark is taken off first, so that repeated calls do not pile marks up: a tooltip
    // "Print..." gets one mark however often this runs, and loses it once the command is
    // available.
    if (tip.endsWith(mark)) tip.chop(mark.size());
    action->setToolTip(available ? tip : tip + mark);
}

// Greys out the commands whose work is done by a hook that is not set. Transmit and Options are
// left enabled, as the first explains itself in a message box and the second has a dialog to fall
// back on.
void FrmBrindel::UpdateAvailableCommands() {
    const ShellHooks& h = Hooks();
    const bool list = static_cast<bool>(h.ShowListWindow);
    const bool print = static_cast<bool>(h.ShowPrintDialog);
    for (int i = 0; i < 4; ++i) {
        MarkUnavailable(findChild<QAction*>(QString("MnuEditOutputList_%1").arg(i)), list);
        MarkUnavailable(findChild<QAction*>(QString("MnuEditTouchpanelList_%1").arg(i)), list);
    }
    MarkUnavailable(findChild<QAction*>("MnuEditFnc"), list);
    MarkUnavailable(findChild<QAction*>("MnuEditRooms"), list);
    // These are the toolbar twins of the list commands above: outputs, inputs, functions and
    // rooms.
    for (int n : {6, 7, 8, 9}) MarkUnavailable(ToolbarButton(n), list);
    MarkUnavailable(findChild<QAction*>("MnuFilePrint"), print);
    MarkUnavailable(ToolbarButton(4), print);
}

// The marks come last, so that they are added to the tooltips as the translation has left them.
void FrmBrindel::ApplyWindowLanguage() {
    ApplyLanguage(*this);
    ApplyLanguage(TableMode{});
    UpdateAvailableCommands();
}

// ---- Layout and status ----

void FrmBrindel::VoorbladLayout() {
    // The fixed measures below are in twips and are divided by this, so they keep their physical
    // size on screens of different density.
    const double tpp = TwipsPerPixel(*this);
    // A bar that is not visible counts as zero, which is the case for all of them until the window
    // is first shown.
    const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : 0;
    const int scaleWidth = width();
    const int scaleHeight = height() - menuHeight;
    const int toolbarHeight = tlb_->isVisible() ? tlb_->height() : 0;
    const int statusHeight = sbr_->isVisible() ? sbr_->height() : 0;

    // The connection indicator at the right end of the status bar (its room is kept free there), drawn at
    // the bar's height so that it is seen whole at any font size.
    const int side = std::max(8, std::min(static_cast<int>(300 / tpp), statusHeight > 0 ? statusHeight - 2 : 20));
    // The status bar's geometry is in window coordinates, and the indicators are children of the
    // window too, so its top can be used directly. Without a status bar they stand at the bottom
    // edge of the window.
    const int indicatorTop = statusHeight > 0 ? sbr_->geometry().top() + (statusHeight - side) / 2
                                              : menuHeight + scaleHeight - side;
    // The picture is made anew only when its height differs, since this method runs at each
    // resize.
    if (picConn_->pixmap().height() != side) picConn_->setPixmap(pictures::ConnectionPicture(side));
    picConn_->resize(side, side);
    // The width follows from the height by the animation's own proportions; multiplying before
    // dividing keeps the integer division from losing the ratio.
    aviConn_->resize(side * aviConn_->sizeHint().width() / aviConn_->sizeHint().height(), side);
    picConn_->move(scaleWidth - static_cast<int>(700 / tpp), indicatorTop);
    aviConn_->move(scaleWidth - static_cast<int>(800 / tpp), indicatorTop);
    aviConn_->raise();
    picConn_->raise();

    imaBrindelJt_->hide();
    // The picture may take nine tenths of the free height and of the width, and keeps its
    // proportions within that.
    double h = 0.9 * (scaleHeight - statusHeight - toolbarHeight);
    double w = 0.9 * scaleWidth;
    const double r = pictures::BackgroundAspect;
    double ph, pw;
    // The tighter side decides. If the aspect were 2, a room of 500 by 200 would give 400 by 200,
    // limited by the height, and a room of 300 by 200 would give 300 by 150, limited by the width.
    if (h * r <= w) {
        ph = h;
        pw = h * r;
    } else {
        pw = w;
        ph = w / r;
    }
    const double naturalHeight = 3255 / tpp, naturalWidth = 6000 / tpp;
    // The picture does not grow past its natural size, 400 by 217 pixels at 96 dots an inch. Both
    // sides are replaced together, so that one is not cut without the other.
    if (ph > naturalHeight || pw > naturalWidth) {
        ph = naturalHeight;
        pw = naturalWidth;
    }
    // In a window too small for even one pixel, where the free height may also be negative, the
    // picture keeps its last size and place.
    if (pw >= 1 && ph >= 1) {
        const QSize size(static_cast<int>(pw), static_cast<int>(ph));
        // Scaling is skipped while the size stays the same; the null check covers the first time,
        // when there is no picture yet.
        if (imaBrindelJt_->size() != size || imaBrindelJt_->pixmap().isNull())
            imaBrindelJt_->setPixmap(pictures::BackgroundPicture(size));
        // The position is in client coordinates, and the client area begins below the toolbar.
        // Taking off the toolbar's height therefore centres the picture in the whole space below
        // the menu.
        imaBrindelJt_->setGeometry(static_cast<int>(scaleWidth / 2.0 - pw / 2),
                                   static_cast<int>(scaleHeight / 2.0 - ph / 2) - toolbarHeight, size.width(),
                                   size.height());
    }
    imaBrindelJt_->show();
    outl_->setGeometry(0, 0, scaleWidth, std::max(0, scaleHeight - toolbarHeight - statusHeight));
    outl_->raise();
}

// Brings the caption, the model name, the version and the New tooltip into line with data_. Call
// it after a change of file name or model, as nothing here follows those by itself.
void FrmBrindel::DrawScreenInfo() {
    setWindowTitle("MORVANIX Domotics - " + QString::fromStdString(data_.App.ConfigFileName));
    // A number past the end of ModelNames gives an empty name and is not used as an index.
    const int model = data_.Inst.CentralModel;
    const QString modelName =
        model < static_cast<int>(ModelNames.size()) ? QString::fromStdString(ModelNames[model]) : QString();
    sbrVersion_->setText(QString::fromStdString(VersionText(CurrentProgramVersion())));
    sbrModel_->setText(modelName);
    ToolbarButton(1)->setToolTip(Tr(601) + " " + modelName);
}

// ---- File commands ----

bool FrmBrindel::AskAndSave() {
    // The result tells the caller whether it may drop the open installation: true when nothing is
    // unsaved, when the changes were saved or when they were given up. Any other answer counts as
    // a cancel.
    if (!InstallationModified()) return true;
    switch (WhileWaiting([this] { return AskSaveChanges(data_.App.ConfigFileName); })) {
        case BoxAnswer::Yes:
            MnuFileSave_Click();
            // Go on only when the changes were saved (a cancelled Save As keeps them unsaved).
            return !InstallationModified();
        case BoxAnswer::No:
            return true;
        default:
            return false;
    }
}

void FrmBrindel::mnuFileNewNew_Click(int index) {
    WaitPointer busy;
    if (!AskAndSave()) return;
    // After the answer No the changes still count as unsaved, so the mark is cleared here for the
    // new installation.
    SetInstallationModified(false);
    data_.App.FileVersion = CurrentFileVersion;
    SetLanguageOffset(data_.App.IniLanguage);
    // The order matters: the reset comes first, then the model, and the default file name after
    // that, because it is made from the model just set.
    ResetInstallation(data_.Inst, data_.App);
    SetModel(data_.Inst, index);
    data_.App.ConfigFileName = MakeVozFileName(data_.Inst.CentralModel);
    // Giving the dialog the default name marks the installation as not having a file yet:
    // MnuFileSave_Click compares against that same name and then asks where to save.
    fileDialogName_ = QString::fromStdString(data_.App.ConfigFileName);
    DrawScreenInfo();
    if (!outl_->isHidden()) DrawOutputs();
}

QString FrmBrindel::ChooseFile(bool save) {
    // An installation without a file (the reader refused the last one opened) is saved under a name the
    // installer gives: the save dialog does not offer the refused file's name.
    const QString start = save && data_.App.ConfigFileName.empty() ? QString() : fileDialogName_;
    // Without a dialog function the result is an empty string, which callers take as a cancelled
    // dialog.
    return ChooseFileThrough([&] { return FileDialog ? FileDialog(save, start) : QString(); });
}

void FrmBrindel::mnuFileOpen_Click() {
    WaitPointer busy;
    if (AskAndSave()) {
        const QString chosen = ChooseFile(false);
        if (chosen.isEmpty()) {
            // A cancelled dialog normally changes nothing, but if no file name has been set so
            // far, a new installation of the current model is started instead.
            if (fileDialogName_.isEmpty()) mnuFileNewNew_Click(data_.Inst.CentralModel);
        } else {
            fileDialogName_ = chosen;
            data_.App.ConfigFileName = chosen.toStdString();
            FileHooks hooks;
            // Lets the loader refresh the caption and status bar during its own work.
            hooks.DrawScreenInfo = [this] { DrawScreenInfo(); };
            // Only an installation that was loaded is tidied and may set the language; the
            // language is applied to the window below in either case.
            if (LoadInstallationFile(data_.Inst, data_.App, hooks) == LoadStatus::Loaded) {
                PurgeUnusedZones(data_.Inst);
                // A file with a language number that is not valid leaves the current language in
                // force.
                if (IsValidLanguageOffset(data_.Inst.SystemSettings.LanguageOffset))
                    SetLanguageOffset(data_.Inst.SystemSettings.LanguageOffset);
            }
            ApplyWindowLanguage();
        }
    }
    if (!outl_->isHidden()) DrawOutputs();
    DrawScreenInfo();
}

void FrmBrindel::ShowSaveError(const QString& path, const std::string& errorText) {
    CurrentPrompter().Show(SaveFailedBox("installation", QDir::toNativeSeparators(path).toStdString(), errorText));
}

SaveStatus FrmBrindel::SaveInstallationTo(const QString& path) {
    // The installation takes the file's name only once the file is written: a failed or declined save
    // leaves the name, the caption and every file as they were.
    const std::string previous = data_.App.ConfigFileName;
    // SaveInstallationFile is given no path: it gets the target through this name, which is why
    // the name is changed before the call and put back when nothing was saved.
    data_.App.ConfigFileName = path.toStdString();
    WaitPointer busy;
    const SaveResult r = SaveInstallationFile(data_.Inst, data_.App);
    // Ends the wait pointer before an error box can appear.
    busy.Release();
    if (r.Status == SaveStatus::Saved) {
        SetInstallationModified(false);
    } else {
        data_.App.ConfigFileName = previous;
        // A declined save is the installer's own choice and gets no message.
        if (r.Status == SaveStatus::Failed) ShowSaveError(path, r.ErrorText);
    }
    return r.Status;
}

void FrmBrindel::MnuFileSave_Click() {
    // The default name, or no name at all, is no file to write to yet: Save asks for one.
    if (data_.App.ConfigFileName.empty() ||
        fileDialogName_ == QString::fromStdString(MakeVozFileName(data_.Inst.CentralModel))) {
        MnuFileSaveAs_Click();
        return;
    }
    // A declined conversion writes nothing and leaves the changes unsaved.
    if (SaveInstallationTo(QString::fromStdString(data_.App.ConfigFileName)) == SaveStatus::Failed) DrawScreenInfo();
}

void FrmBrindel::MnuFileSaveAs_Click() {
    const QString chosen = ChooseFile(true);
    if (chosen.isEmpty()) return;  // a cancelled dialog ends the command silently
    // The dialog's name changes only after a successful save. After a failed one a new
    // installation still has its default name, so the next Save asks for a file again.
    if (SaveInstallationTo(chosen) == SaveStatus::Saved) fileDialogName_ = chosen;
    DrawScreenInfo();
}

void FrmBrindel::MnuFilePrint_Click() {
    if (Hooks().ShowPrintDialog) Hooks().ShowPrintDialog(this);
}

void FrmBrindel::MnuFilePrinterSetup_Click() {
    QPrintDialog dialog(printer_.get(), this);
    // Nothing is printed here. The dialog works on printer_, which holds the accepted choice
    // afterwards.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.exec();
}

void FrmBrindel::MnuFileExit_Click() { close(); }

void FrmBrindel::closeEvent(QCloseEvent* event) {
    if (building_) {  // the tree is being built: stop it, and close as soon as it has stopped
        // building_ is set a little before busy_ is, so the pointer can still be null here.
        if (busy_) busy_->SetCancelRequested(true);
        closeAfterBuild_ = true;
        event->ignore();
        return;
    }
    // The settings are written before the question about unsaved changes, so they are kept even if
    // the close is then cancelled.
    WriteIniSettings(data_.App, data_.Inst);
    if (InstallationModified()) {
        switch (AskSaveChanges(data_.App.ConfigFileName)) {
            case BoxAnswer::Yes:
                MnuFileSave_Click();
                // Still modified means that the save failed, was declined or was cancelled; the
                // window then stays open so that the changes are not lost.
                if (InstallationModified()) {
                    event->ignore();
                    return;
                }
                break;
            case BoxAnswer::No:
                break;
            default:
                event->ignore();
                return;
        }
    }
    event->accept();
    // The poll is stopped only once the close is certain; each refusal above returns with it still
    // running.
    conn_->stop();
    // The program ends here and now: a plain quit would first ask every other open window to close and
    // give up when one of them declines, leaving the program running without its main window.
    if (endProgramOnUnload_) QCoreApplication::exit(0);
}

// ---- Edit, transmit, options, view, help ----

void FrmBrindel::MnuEditOutputList_Click(int index) {
    // Translates the menu position into the group number of the list window: 0, 1 and 2 become 1,
    // 2 and 3, and the last item, 3, becomes group 0.
    static constexpr int groups[] = {1, 2, 3, 0};
    // The range check must come before groups is read, as an index outside 0 to 3 would read past
    // the array.
    if (index < 0 || index > 3 || !Hooks().ShowListWindow) return;
    WaitPointer busy(this);  // while the list window loads; the list shows with the normal pointer
    Hooks().ShowListWindow(this, 1, groups[index]);
}

void FrmBrindel::MnuEditTouchpanelList_Click(int index) {
    if (index < 0 || index > 3 || !Hooks().ShowListWindow) return;
    WaitPointer busy(this);
    // Positions 0 to 3 become the groups 21 to 24.
    Hooks().ShowListWindow(this, 2, 21 + index);
}

void FrmBrindel::MnuEditFnc_Click() {
    if (!Hooks().ShowListWindow) return;
    WaitPointer busy(this);
    Hooks().ShowListWindow(this, 3, 8);
}

void FrmBrindel::MnuEditRooms_Click() {
    if (!Hooks().ShowListWindow) return;
    WaitPointer busy(this);
    Hooks().ShowListWindow(this, 4, 101);
}

void FrmBrindel::MnuCommunicationTransmit_Click() {
    if (!Hooks().ShowTransferDialog) {
        BoxRequest box;
        box.Title = BoxTitle;
        box.Text = "The transfer dialog is not available in this version.";
        box.Icon = BoxIcon::Information;
        CurrentPrompter().Show(box);
        return;
    }
    // The link is ended, by the hook if it is set and else directly, and the timer is stopped
    // before the dialog opens, so that no poll step from the timer falls into the transfer.
    if (Hooks().EndComm) Hooks().EndComm();
    else mxocx_->EndComm();
    conn_->stop();
    const TransferOutcome outcome = Hooks().ShowTransferDialog(this);
    if (outcome.Received) {
        // The received installation replaced the open one and is not in any file yet.
        SetInstallationModified(true);
        if (!outl_->isHidden()) DrawOutputs();
        DrawScreenInfo();
    }
    // Whatever the dialog did (sent, received, failed or cancelled), the poll starts over on the port
    // at once: its old sweep would only go on against a port that is no longer open.
    conn_->start();
    ReconnectPoll();
}

// Gives a dialog access to the window's data and methods. The pointers lead into data_ and the
// functions capture this, so the context must not be kept longer than the window lives.
ShellDialogContext FrmBrindel::ShellContext() {
    ShellDialogContext ctx;
    ctx.Inst = &data_.Inst;
    ctx.App = &data_.App;
    ctx.CentralUpToDate = &data_.CentralUpToDate;
    ctx.MarkModified = [this] { SetInstallationModified(true); };
    ctx.DrawScreenInfo = [this] { DrawScreenInfo(); };
    ctx.VoorbladLayout = [this] { VoorbladLayout(); };
    ctx.FileName = [this] { return fileDialogName_.toStdString(); };
    ctx.SetFileName = [this](const std::string& name) { fileDialogName_ = QString::fromStdString(name); };
    return ctx;  // the settings file is written by the Options command itself
}

void FrmBrindel::MnuOptionsOptions_Click() {
    if (Hooks().ShowOptionsDialog) Hooks().ShowOptionsDialog(this);
    else ShowOptionsDialog(ShellContext(), this);
    // Runs however the dialog was closed, with the language applied right after it, as the dialog
    // may have changed it.
    WriteIniSettings(data_.App, data_.Inst);
    ApplyWindowLanguage();
}

void FrmBrindel::View_Click() {
    // Clicks still arrive while the tree is being built, because the build processes events.
    if (building_) return;
    if (!outl_->isHidden()) outl_->hide();
    else DrawOutputs();
    // A click flips only the action that was clicked. Setting both from the tree's real state
    // keeps the menu item and the button the same.
    const bool shown = !outl_->isHidden();
    view_->setChecked(shown);
    ToolbarButton(14)->setChecked(shown);
}

void FrmBrindel::MnuHelpIndex_Click() {
    // The language number is part of the file name: with the offset 0 the file is ZEB0.html. It is
    // looked for in the program's own folder, whatever the working directory is.
    const QString name = QString("ZEB%1.html").arg(data_.Inst.SystemSettings.LanguageOffset);
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo(path).isFile()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return;
    }
    BoxRequest box;
    box.Title = BoxTitle;
    box.Text = OwnTextIn(NoHelpFileText, data_.Inst.SystemSettings.LanguageOffset, {name.toStdString()});
    box.Icon = BoxIcon::Information;
    CurrentPrompter().Show(box);
}

void FrmBrindel::MnuHelpAbout_Click() {
    BoxRequest box;
    box.Title = "Info";
    box.Text = "MORVANIX Domotic Systems \nBrindel version " + AboutVersionText(CurrentProgramVersion());
    box.Icon = BoxIcon::Information;
    CurrentPrompter().Show(box);
}

void FrmBrindel::Tlb_ButtonClick(const QString& key) {
    if (key == "New") mnuFileNewNew_Click(data_.Inst.CentralModel);
    else if (key == "Open") mnuFileOpen_Click();
    else if (key == "Save") MnuFileSave_Click();
    else if (key == "Print") MnuFilePrint_Click();
    else if (key == "O") MnuEditOutputList_Click(0);
    else if (key == "I") MnuEditTouchpanelList_Click(0);
    else if (key == "F") MnuEditFnc_Click();
    else if (key == "R") MnuEditRooms_Click();
    else if (key == "Com") MnuCommunicationTransmit_Click();
    else if (key == "Opt") MnuOptionsOptions_Click();
    else if (key == "View") View_Click();
}

// ---- Tree ----

void FrmBrindel::DrawOutputs() {
    // Building processes events, so a click can lead back here while the tree is half filled; the
    // second call is dropped.
    if (building_) return;
    building_ = true;
    WaitPointer pointer;
    FrmPrinting busy(this);
    // Lets closeEvent reach the progress window and cancel the build. It points to a local object
    // and must be cleared before this method returns.
    busy_ = &busy;
    outl_->hide();
    busy.setWindowTitle("MORVANIX");
    busy.SetProgressText(Tr(85));
    busy.ShowBusy();

    // The functions hold busy by reference. That works because the tree using them is declared
    // after busy and is therefore destroyed before it.
    InstallationTree::Callbacks cb;
    cb.CancelRequested = [&busy] { return busy.CancelRequested(); };
    cb.RequestCancel = [&busy] { busy.SetCancelRequested(true); };
    cb.SetProgress = [&busy](const QString& text) { busy.SetProgressText(text); };
    // This is what lets a cancel or a close request come through during the build, and so the
    // reason for the building_ checks in other methods.
    cb.PumpEvents = [] { QCoreApplication::processEvents(); };
    cb.ShowNoEnd = [](const QString& text) {
        BoxRequest box;
        box.Title = QCoreApplication::applicationName().toStdString();
        box.Text = text.toStdString();
        CurrentPrompter().Show(box);
    };
    InstallationTree tree(data_.Inst, *outl_, cb);
    tree.DrawOutputs();

    // The tree is shown again even after a cancelled build, with whatever it holds by then.
    outl_->show();
    outl_->raise();
    busy.hide();
    busy_ = nullptr;
    pointer.Release();
    building_ = false;
    if (closeAfterBuild_) {  // the window was asked to close while the tree was being built
        closeAfterBuild_ = false;
        // Closing waits for the event loop, so that this method and its caller have finished
        // first; Outl_DblClick, for one, still works with the tree after this returns.
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void FrmBrindel::Outl_DblClick() {
    QTreeWidgetItem* item = outl_->currentItem();
    if (!item) return;
    if (outl_->topLevelItemCount() > 0 && item == outl_->topLevelItem(0)) return;  // the first group node
    // A node may carry its element's key in its data; one without it has the key derived from its
    // tree node key.
    const QVariant stored = item->data(0, TreeElementKeyRole);
    const int v = stored.isValid() ? stored.toInt() : TreeKeyElementKey(TreeNodeKey(item));
    // The key holds the number in its low byte and the kind above it: 515, which is 0x0203, gives
    // kind 2 and number 3.
    const int kind = (v & ~0xFF) / 256;
    const int number = v & 0xFF;
    // The node's place, to choose it again in the rebuilt tree. EditAccepted tells afterwards whether an
    // editor closed with OK (a kind without an editor only beeps and leaves it false).
    const TreeNodePath path = PathOfTreeNode(item);
    // Cleared first, since a value left by an earlier editor would otherwise count as an OK for
    // this one.
    SetEditAccepted(false);
    // Outputs are edited in the output-module editor, on the module that carries them.
    const bool output = kind == ElementKind::Relay || kind == ElementKind::Dimmer || kind == ElementKind::MotorOutput;
    if (output && Hooks().EditOutput) Hooks().EditOutput(kind, number, this);
    else if (Hooks().EditElement) Hooks().EditElement(kind, number);
    else EditElement(data_.Inst, kind, number, this);
    if (!EditAccepted() || outl_->isHidden()) return;
    // Names and links may have changed: the tree is built anew and the edited element's node chosen.
    DrawOutputs();
    // The rebuilt tree has new nodes, so item is no longer used; the path and the key taken before
    // the edit find the node again. If there is none, no node is chosen.
    if (QTreeWidgetItem* node = FindTreeNode(*outl_, path, v)) {
        outl_->setCurrentItem(node);
        outl_->scrollToItem(node);
    }
}

// ---- Events ----

void FrmBrindel::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    VoorbladLayout();
    PollStep();
}

void FrmBrindel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    VoorbladLayout();  // the toolbar and status bar have their real heights only now
}

void FrmBrindel::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event comes both when the window gains and when it loses the focus; only the gain
    // matters, when another window may have changed the language.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyWindowLanguage();
}

void FrmBrindel::ReconnectPoll() {
    // The mode must be set before the step, which then starts the poll over instead of going on
    // with the old sweep.
    data_.LivePoll.LivePollMode = LivePollReconnect;
    PollStep();
}

void FrmBrindel::PollStep() {
    // A hook takes the place of the window's own poll entirely; the two do not both run for one
    // step.
    if (Hooks().PollLiveStates) Hooks().PollLiveStates();
    else poll_->Step();
}

namespace {
// The common end of the five link signals below: each differs only in its kind. The state goes
// into data_ together with the poll's own state, and nothing is redrawn here.
void Record(ProgramData& d, LiveEventKind kind, int nbr, int state) {
    LiveEvent e;
    e.Kind = kind;
    e.Number = nbr;
    e.State = state;
    RecordLiveState(d.LiveStates, d.LivePoll, e);
}
}  // namespace

void FrmBrindel::MXocx_Relay(int nbr, int state) { Record(data_, LiveEventKind::Relay, nbr, state); }
void FrmBrindel::MXocx_Dimmer(int nbr, int state) { Record(data_, LiveEventKind::Dimmer, nbr, state); }
void FrmBrindel::MXocx_Proces(int nbr, int state) { Record(data_, LiveEventKind::Proces, nbr, state); }
void FrmBrindel::MXocx_Flag(int nbr, int state) { Record(data_, LiveEventKind::Flag, nbr, state); }
void FrmBrindel::MXocx_Condition(int nbr, int state) { Record(data_, LiveEventKind::Condition, nbr, state); }

}  // namespace zeb
