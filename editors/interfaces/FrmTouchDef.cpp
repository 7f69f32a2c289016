/*
 * Runs the editor of one interface on private copies: work_ for the record and records_ for the
 * shared sensor, audio zone and code tables. FormLoad takes the copies and applies the stored
 * type, the first showEvent ends the loading, and WriteBack puts the result into the installation.
 * A change of type goes through CboTypes_Click to RefreshForType, which redraws the panel and ends
 * in toets_Click. toets_Click is the common refresh for the current key: it fills tabs, options,
 * key colours, remarks and the selection frame from work_. The refresh order matters, because the
 * panel layout wipes marks that toets_Click sets again.
 */
#include "editors/interfaces/FrmTouchDef.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "editors/interfaces/KeyDataRules.h"
#include "model/CodePage.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/WaitPointer.h"
#include "resources/pictures/PanelPictures.h"
#include "texts/ui/ElidedTexts.h"

namespace zeb {

namespace {

// The range check guards the table index, so a negative code or one past the end takes the same
// path as an empty table entry and is shown as a number.
QString TypeText(int type) {
    const std::string name = type >= 0 && type < static_cast<int>(TypeNames.size()) ? TypeNames[static_cast<std::size_t>(type)] : "";
    if (!name.empty()) return QString::fromStdString(name);
    // A code without a name (a damaged file): "Type Interface <code>".
    return QString::fromStdString(GetText(1016)) + QLatin1Char(' ') + QString::number(type);
}

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, so 0xFFFF00 gives (255,
// 255, 0).
QColor Rgb(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Selects the first item of a combo whose item data equals value; no match keeps the selection.
void SelectByData(QComboBox& box, int value) {
    const int i = box.findData(value);
    if (i >= 0) {
        // The box sends no signals while the program selects. A caller that needs the reaction has
        // to run the click handler itself, as FormLoad and RefuseType do.
        const QSignalBlocker block(box);
        box.setCurrentIndex(i);
    }
}

// No selection yields 0, the same number that the "none" entry of the zone lists carries.
int SelectedData(const QComboBox& box) { return box.currentIndex() >= 0 ? box.currentData().toInt() : 0; }

}  // namespace

// ---- PanelKeyButton ----

PanelKeyButton::PanelKeyButton(QWidget* parent) : QPushButton(parent) { setFocusPolicy(Qt::StrongFocus); }

void PanelKeyButton::SetBackColor(const QColor& colour) {
    back_ = colour;
    update();
}

void PanelKeyButton::SetFace(bool face) {
    face_ = face;
    update();
}

// Replaces the push button's own painting completely, so whatever should be visible on a key,
// pressed state included, has to be drawn here.
void PanelKeyButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back_);
    // A raised edge, sunken while pressed.
    const bool down = isDown();
    // The top and left edges are light and the other two dark; swapping the two colours while the
    // key is down makes it look sunken.
    p.setPen(down ? QColor(64, 64, 64) : Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? Qt::white : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    QRect textArea = r.adjusted(1, 1, -1, -1);
    if (face_) {
        // Loaded at the first painting of a key with a face and then shared by all buttons; a
        // pixmap cannot be created before the application object exists.
        static const QPixmap facePicture = pictures::KeyFacePicture();
        const int x = (r.width() - facePicture.width()) / 2;
        // Centres the picture in the height left after 10 pixels for the caption, but never above
        // row 1. A picture 20 high on a key 40 high starts at (40 - 20 - 10) / 2 = 5.
        const int top = std::max(1, (r.height() - facePicture.height() - 10) / 2);
        p.drawPixmap(x, top, facePicture);
        // The caption area begins two pixels inside the picture's lower end, but no lower than 11
        // pixels from the bottom, which keeps 10 rows for text. With the key above, min(29, 5 + 20
        // - 2) makes it start at 23.
        textArea.setTop(std::min(r.height() - 11, top + facePicture.height() - 2));
    }
    p.setFont(font());
    p.setPen(Qt::black);
    p.drawText(textArea, Qt::AlignCenter, text());
}

// ---- KeyFocusOutline ----

KeyFocusOutline::KeyFocusOutline(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    // An outline extends beyond its key and can lie over a neighbour, so mouse clicks have to pass
    // through it to the keys.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void KeyFocusOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(colour_, 1));
    // A one pixel pen draws the right and bottom lines just outside the given rectangle; shrinking
    // it by one keeps them within the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- FrmTouchDef ----

FrmTouchDef::FrmTouchDef(const ShellDialogContext& ctx, QWidget* parent) : ElementEditor(ctx, parent) {
    setObjectName(QStringLiteral("FrmTouchDef"));
    OkButton()->setObjectName(QStringLiteral("cmdTouchDefOK"));
    CancelButton()->setObjectName(QStringLiteral("cmdTouchDefCancel"));

    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    root->addLayout(left, 1);
    BuildInterfaceData(this);
    left->addWidget(fraTPdata_);

    // The key-function area: the tab strip over its frames.
    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->setExpanding(false);
    fraTabStack_ = new QStackedWidget(this);
    fraTabStack_->setObjectName(QStringLiteral("FraTabs"));
    fraTabStack_->setFrameShape(QFrame::StyledPanel);
    fraTabStack_->setMinimumHeight(190);
    // The page number is also the index in fraTab_, so elements 0 and 1 stay null, while the
    // position in the stack is n - 2.
    for (int n = 2; n <= 10; ++n) {
        auto* page = new QWidget(fraTabStack_);
        page->setObjectName(QStringLiteral("FraTab_%1").arg(n));
        fraTab_[static_cast<std::size_t>(n)] = page;
        fraTabStack_->addWidget(page);
    }
    left->addWidget(tabStrip_);
    left->addWidget(fraTabStack_, 1);
    // FraTab(n) returns null until the loop above has run, so the key tabs are built only now.
    BuildKeyTabs();

    auto* right = new QVBoxLayout;
    root->addLayout(right);
    BuildPanel(this);
    right->addWidget(fraTypes_);
    right->addStretch(1);
    right->addLayout(MakeButtonRow());

    // Installed on the application, so that arrow keys are seen before the focused child handles
    // them. The filter therefore receives events of every window and has to sort out its own.
    qApp->installEventFilter(this);
}

FrmTouchDef::~FrmTouchDef() {
    qApp->removeEventFilter(this);
    // The child widgets are deleted in the base destructor, after the members of this class are
    // gone. A focused box that disappears then can still emit focusChanged, and its handler would
    // use those members.
    disconnect(focusWatch_);
}

// Any number outside 2 to 10 gives null, so callers can pass one without indexing past the array.
QWidget* FrmTouchDef::FraTab(int n) const {
    return n >= 2 && n <= 10 ? fraTab_[static_cast<std::size_t>(n)] : nullptr;
}

void FrmTouchDef::BuildInterfaceData(QWidget* parent) {
    fraTPdata_ = new QGroupBox(parent);
    fraTPdata_->setObjectName(QStringLiteral("fraTPdata"));
    fraTPdata_->setMinimumWidth(360);
    auto* grid = new QGridLayout(fraTPdata_);

    auto label = [this](const char* name) {
        auto* l = new QLabel(fraTPdata_);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };

    txtAddr_ = new QLineEdit(fraTPdata_);
    txtAddr_->setObjectName(QStringLiteral("txtTouchDefAddr"));
    txtAddr_->setMaxLength(3);
    txtAddr_->setFixedWidth(48);
    txtName_ = MakeRecordTextBox(fraTPdata_, QStringLiteral("txtTouchDefName"), 50);

    grid->addWidget(label("LblAddress"), 0, 0);
    grid->addWidget(txtAddr_, 0, 1, Qt::AlignLeft);
    grid->addWidget(label("LblName"), 1, 0);
    grid->addWidget(txtName_, 1, 1);

    lblAudioZone_ = label("LblAudiozone");
    cboAudioZone_ = new QComboBox(fraTPdata_);
    cboAudioZone_->setObjectName(QStringLiteral("CboAudioZone"));
    grid->addWidget(lblAudioZone_, 2, 0);
    grid->addWidget(cboAudioZone_, 2, 1);

    lblTempZone_ = label("LblTempZone");
    lblCentral_ = label("LblCentral");  // placed over the sensor zone's caption
    lblCentral_->hide();
    cboTempZone_ = new QComboBox(fraTPdata_);
    cboTempZone_->setObjectName(QStringLiteral("CboTempZone"));
    grid->addWidget(lblTempZone_, 3, 0);
    grid->addWidget(lblCentral_, 3, 0);
    grid->addWidget(cboTempZone_, 3, 1);

    chkIR_ = new QCheckBox(fraTPdata_);
    chkIR_->setObjectName(QStringLiteral("ChkIR"));
    grid->addWidget(chkIR_, 4, 1);

    lblTelto_ = label("LblTelto");
    txtTelto_ = new QLineEdit(fraTPdata_);
    txtTelto_->setObjectName(QStringLiteral("TxtTelto"));
    txtTelto_->setMaxLength(IdCodeMaxLength);
    txtTelto_->setFixedWidth(80);
    // Only the digits 1 to 9, also when pasted; a refused key beeps (event filter).
    txtTelto_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]{0,6}")), txtTelto_));
    grid->addWidget(lblTelto_, 5, 0);
    grid->addWidget(txtTelto_, 5, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    // The zone lists hold names: their longest never widens the form.
    FitNamesList(*cboAudioZone_, 24);
    FitNamesList(*cboTempZone_, 24);

    // activated and clicked are emitted for the user's actions only, so filling or selecting by
    // the program does not run these handlers.
    connect(cboAudioZone_, &QComboBox::activated, this, [this] { CboAudioZone_Click(); });
    connect(cboTempZone_, &QComboBox::activated, this, [this] { CboTempZone_Click(); });
    connect(chkIR_, &QCheckBox::clicked, this, [this] { ChkIR_Click(); });
    // Enter is treated as if the focus went to OK, so a refused address becomes a pending entry
    // error instead of just a beep.
    connect(txtAddr_, &QLineEdit::returnPressed, this, [this] { AddressLostFocus(OkButton()); });
    connect(txtName_, &QLineEdit::returnPressed, this, [this] { NameLostFocus(); });
    // The application's signal is used because AddressLostFocus has to know which widget receives
    // the focus; now is null when no widget of the application does.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == txtAddr_) AddressLostFocus(now);
        else if (old == txtName_) NameLostFocus();
    });
}

void FrmTouchDef::BuildPanel(QWidget* parent) {
    fraTypes_ = new QGroupBox(parent);
    fraTypes_->setObjectName(QStringLiteral("FraTypes"));
    auto* box = new QVBoxLayout(fraTypes_);
    panelFrame_ = new QWidget(fraTypes_);
    panelFrame_->setObjectName(QStringLiteral("fraTouchDefTouchP"));
    // The keys, picture and type list are placed by coordinates without a layout, so the frame has
    // to keep this exact size.
    panelFrame_->setFixedSize(panels::FrameWidth, panels::FrameHeight);
    box->addWidget(panelFrame_);

    cboTypes_ = new QComboBox(panelFrame_);
    cboTypes_->setObjectName(QStringLiteral("CboTypes"));
    cboTypes_->setGeometry(0, 0, panels::FrameWidth, panels::TypeListHeight);
    connect(cboTypes_, &QComboBox::activated, this, [this] { CboTypes_Click(); });

    picTouchP_ = new QLabel(panelFrame_);
    picTouchP_->setObjectName(QStringLiteral("picTouchP"));
    picTouchP_->hide();

    for (int k = 0; k < panels::KeyCount; ++k) {
        auto* key = new PanelKeyButton(panelFrame_);
        key->setObjectName(QStringLiteral("toets_%1").arg(k));
        key->hide();
        connect(key, &QPushButton::clicked, this, [this, k] { toets_Click(k); });
        toets_[static_cast<std::size_t>(k)] = key;
    }
    // From the inside outwards the frame is black, yellow, black; ShowSelectionFrame places
    // outline i at i + 1 pixels around the key.
    focus_[0] = new KeyFocusOutline(Qt::black, panelFrame_);
    focus_[1] = new KeyFocusOutline(QColor(255, 255, 0), panelFrame_);
    focus_[2] = new KeyFocusOutline(Qt::black, panelFrame_);
    for (int i = 0; i < 3; ++i) focus_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("PnlToetsfocus_%1").arg(i));
}

// ---- opening ----

void FrmTouchDef::FormLoad() {
    SetEntryError(false, nullptr);
    // Stays set after this method returns, until the first showEvent. Meanwhile PlanTypeChange is
    // told that the form is loading, and ChkIR_Click does nothing.
    formLoading_ = true;
    const int address = NewLd();
    // Without an installation, or with an address outside its table, the form closes before the
    // record is read.
    if (!Inst() || address < 0 || address >= static_cast<int>(Inst()->Interfaces.size())) {
        UnloadAtOnce();
        return;
    }
    workAddress_ = address;
    work_ = Inst()->Interfaces[static_cast<std::size_t>(address)];
    rebuiltEveryLoad_ = IsRebuiltEveryLoad(*Inst(), address);
    txtName_->setReadOnly(rebuiltEveryLoad_);
    // Taken before the type is applied below, because RefreshForType purges zones in records_ and
    // the installation itself must stay as it is until OK.
    records_ = *Inst();
    FillKeyDataLists();

    FillTypeList();
    FillZoneLists();
    txtAddr_->setText(QString::number(workAddress_));
    ShowRecordText(*txtName_, work_.Name);

    // Selecting the stored type applies it without checks (the form is loading) and refreshes the form.
    SelectByData(*cboTypes_, work_.Type);
    // Called by hand, since the selection above sends no signal.
    CboTypes_Click();

    // A locked type fixes the address as well: neither the list nor the address box can then be
    // used.
    const bool locked = OfferedInterfaceTypes(work_.Type).Locked;
    cboTypes_->setEnabled(!locked);
    txtAddr_->setEnabled(!locked);

    // The stored ID code; left as shown, it goes back as it was stored (see WriteBack).
    ShowRawText(*txtTelto_, IdCodeText(Inst()->SystemSettings));
}

// Only the first showing finishes the loading; showing the window again later leaves the current
// key and the entry state alone.
void FrmTouchDef::showEvent(QShowEvent* event) {
    ElementEditor::showEvent(event);
    if (formLoading_) {
        // The first activation: the name box is the control a pending entry returns to; key 0 selected.
        SetEntryError(false, txtName_);
        toets_Click(0);
        formLoading_ = false;
    }
}

void FrmTouchDef::FillTypeList() {
    const QSignalBlocker block(cboTypes_);
    cboTypes_->clear();
    // The offer depends on the current type, so a position in the list says nothing about the
    // type; the code is kept as item data and read from there.
    for (int type : OfferedInterfaceTypes(work_.Type).Types) cboTypes_->addItem(TypeText(type), type);
}

void FrmTouchDef::FillZoneLists() {
    const Installation& inst = *Inst();
    const QString none = QString::fromStdString(GetText(207));
    {
        const QSignalBlocker block(cboAudioZone_);
        cboAudioZone_->clear();
        // Item data is the zone number, one more than the array index, and 0 means none. Blank
        // names are skipped, so positions do not match: if only zones 2 and 5 have names, the list
        // holds 2, 5 and 0.
        for (int n = 0; n < 32; ++n) {
            const AudioZoneRec& z = inst.AudioZones[static_cast<std::size_t>(n)];
            if (!z.Name.IsBlank()) cboAudioZone_->addItem(QString::fromStdString(RawToUtf8(z.Name.Trimmed())), n + 1);
        }
        cboAudioZone_->addItem(none, 0);
        // A filled list starts without a choice: a stored zone that it does not offer shows no entry.
        cboAudioZone_->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker block(cboTempZone_);
        cboTempZone_->clear();
        // Sensors are numbered in the same way: array index 0 is offered as zone 1.
        for (int n = 0; n < 32; ++n) {
            const SensorRec& s = inst.Sensors[static_cast<std::size_t>(n)];
            if (!s.Name.IsBlank()) cboTempZone_->addItem(QString::fromStdString(RawToUtf8(s.Name.Trimmed())), n + 1);
        }
        cboTempZone_->addItem(none, 0);
        cboTempZone_->setCurrentIndex(-1);
    }
}

// ---- change of type ----

void FrmTouchDef::CboTypes_Click() {
    if (!Inst() || cboTypes_->currentIndex() < 0) return;
    WaitPointer busy;
    const int newType = cboTypes_->currentData().toInt();
    // The plan is made before work_ is touched, so after a refusal the old type is still there to
    // return to.
    const TypeChangePlan plan = PlanTypeChange(*Inst(), work_, workAddress_, newType, formLoading_);
    switch (plan.Action) {
        case TypeChangeAction::Refresh:
            // Only the type code is written here; the keys are left as they are, unlike in the two
            // branches that call ApplyTypeChange.
            work_.Type = static_cast<Byte>(newType);
            break;
        case TypeChangeAction::Refuse:
            busy.Release();
            RefuseType();
            return;
        case TypeChangeAction::AskThenChange:
            if (WhileWaiting([] { return AskDataLost(); }) != BoxAnswer::Yes) {
                // The wait pointer is released first because RefuseType beeps and enters this
                // method again, which sets up its own.
                busy.Release();
                RefuseType();
                return;
            }
            ApplyTypeChange(work_, newType, plan.ClearKeys);
            break;
        case TypeChangeAction::Change:
            ApplyTypeChange(work_, newType, plan.ClearKeys);
            break;
    }
    // Reached only with an accepted type. The refused paths return earlier, as the nested call has
    // already refreshed the form.
    RefreshForType();
}

// Puts the list back on the type still held in work_ and runs the handler once more. The nesting
// ends there as long as PlanTypeChange answers an unchanged type with Refresh.
void FrmTouchDef::RefuseType() {
    CurrentPrompter().Beep();
    SelectByData(*cboTypes_, work_.Type);
    CboTypes_Click();  // the unchanged type: refreshes the form
}

void FrmTouchDef::RefreshForType() {
    // work_ is passed along because the edits of this interface are made there and not in the
    // interface table of records_.
    PurgeUnusedZones(records_, &work_);
    ShowPanelPicture();
    LayoutPanelKeys();
    LeftAlignRemarks(work_);
    for (int k = 0; k < 8; ++k)
        Toets(k)->setToolTip(QString::fromStdString(RawToUtf8(KeyToolTip(work_.Buttons[static_cast<std::size_t>(k)]))));
    // Has to come after LayoutPanelKeys, which paints the keys white and clears their strike-out;
    // toets_Click brings both marks back through ToonLijnen.
    toets_Click(0);
}

// ---- the panel ----

void FrmTouchDef::ShowPanelPicture() {
    // Hidden before the lookup, so the picture of the previous type does not remain when the new
    // one has none.
    picTouchP_->hide();
    const QPixmap picture = pictures::PanelPicture(work_.Type);
    picTouchP_->setPixmap(picture);
    if (picture.isNull()) return;  // a code without a picture: the keys alone
    const panels::PanelPoint origin = panels::PanelPictureOrigin(work_.Type);
    picTouchP_->setGeometry(origin.X, origin.Y, picture.width(), picture.height());
    // The keys are siblings of the picture in the same frame, so it has to go to the bottom of the
    // stack or it would cover them.
    picTouchP_->lower();
    picTouchP_->show();
}

void FrmTouchDef::LayoutPanelKeys() {
    // The frame still surrounds the old position of the current key; ShowSelectionFrame shows it
    // again once the keys have been placed.
    for (KeyFocusOutline* outline : focus_) outline->hide();
    // The qualified name selects the free function; without it the call would find this method,
    // which takes no arguments. The previous views are handed in and replaced by the result.
    keyViews_ = zeb::LayoutPanelKeys(work_, keyViews_);
    for (int k = 0; k < panels::KeyCount; ++k) {
        const PanelKeyView& view = keyViews_[static_cast<std::size_t>(k)];
        PanelKeyButton* key = Toets(k);
        // Each key is restyled and moved while hidden, and shown at the end only if its view asks
        // for it.
        key->hide();
        QFont f = key->font();
        f.setItalic(false);
        f.setStrikeOut(false);
        f.setUnderline(k < 8 && view.Underline);
        key->setFont(f);
        key->SetBackColor(Qt::white);
        key->SetFace(view.Face);
        key->setProperty("Tag", view.ButtonControl ? QStringLiteral("1") : QStringLiteral("0"));
        key->setText(QString::fromStdString(view.Caption));
        key->setGeometry(view.X, view.Y, view.Width, view.Height);
        key->setVisible(view.Shown);
    }
}

void FrmTouchDef::ToonLijnen() {
    // Types without key lines keep the white background and plain font that LayoutPanelKeys gave
    // their keys.
    if (!HasKeyLines(work_.Type)) return;
    for (int k = 0; k < 8; ++k) {
        const KeyLineMark mark = KeyLine(work_.Buttons[static_cast<std::size_t>(k)]);
        PanelKeyButton* key = Toets(k);
        key->SetBackColor(Rgb(mark.Rgb));
        QFont f = key->font();
        f.setStrikeOut(mark.StrikeOut);
        key->setFont(f);
    }
}

// Makes a key current and rebuilds everything that depends on it. It can be called again for the
// same key, which is how RefreshForType redraws the form; an index outside the panel is ignored.
void FrmTouchDef::toets_Click(int index) {
    if (index < 0 || index >= panels::KeyCount) return;
    WaitPointer busy;
    FillFunctionKindLists();
    // With 255, a kind that equals the one shown for the previous key does not count as already
    // loaded.
    LastKindShown[0] = 255;
    LastKindShown[1] = 255;
    // The snapshot belongs to a run of arrow steps in the sensor list and holds a key record, so
    // it must not survive a change of key.
    sensorStepOrigin_.reset();
    currentKey_ = index;
    // Keeps the record's type equal to the list before the steps below, which choose by
    // work_.Type.
    if (cboTypes_->currentIndex() >= 0) work_.Type = static_cast<Byte>(cboTypes_->currentData().toInt());
    ToonTabbladen();
    ToonGeneralData();
    ToonLijnen();
    switch (work_.Type) {
        case 11:
        case 12:
        case 21: ToonSensorTabs(); break;
        case 24:
            ToonSecurityTabs();
            ToonShortToetsTabs();
            break;
        case 25: ToonLongToetsTabs(); break;
        case 14:
        case 15:
        case 22:
        case 27:
            // For these types the key number decides: key 3 fills the audio tabs, key 9 the long
            // press tabs.
            if (currentKey_ < 8) ToonAudioTabs();
            else ToonLongToetsTabs();
            break;
        // Listed so that this type does not fall into the default case, which would fill the short
        // and long press tabs.
        case 29: break;
        default:
            ToonShortToetsTabs();
            ToonLongToetsTabs();
            break;
    }
    ShowKeyRemarks();
    ShowSelectionFrame();
    // Raised after the outlines, so the key itself lies on top and the frame shows only around its
    // edge.
    Toets(index)->raise();
}

void FrmTouchDef::ShowSelectionFrame() {
    const QRect key = Toets(currentKey_)->geometry();
    for (int i = 0; i < 3; ++i) {
        KeyFocusOutline* outline = focus_[static_cast<std::size_t>(i)];
        // Each outline grows by one pixel on every side. Around a key of 30 by 20 they measure 32
        // by 22, 34 by 24 and 36 by 26, and their thin borders join into one band of three pixels.
        outline->setGeometry(key.adjusted(-(i + 1), -(i + 1), i + 1, i + 1));
        outline->show();
        outline->raise();
    }
}

// ---- interface-level options ----

void FrmTouchDef::ToonGeneralData() {
    lblTelto_->hide();
    txtTelto_->hide();
    const InterfaceOptionSet options = InterfaceOptionsFor(work_.Type);
    auto show = [](QWidget* w, bool on) {
        w->setVisible(on);
        w->setEnabled(on);
    };
    show(lblAudioZone_, options.AudioZone);
    show(cboAudioZone_, options.AudioZone);
    // The two captions share one grid cell, so this one is shown only when the central caption is
    // not.
    show(lblTempZone_, options.SensorZone && !options.CentralCaption);
    show(cboTempZone_, options.SensorZone);
    show(chkIR_, options.Infrared);
    show(lblTelto_, options.IdCode);
    show(txtTelto_, options.IdCode);
    if (options.CentralCaption) lblCentral_->setText(QString::fromStdString(GetText(1011)) + QLatin1Char(':'));
    show(lblCentral_, options.CentralCaption);

    // The zone number is stored in bits 1 to 7, above a separate bit 0: the value 11 means zone 5
    // with bit 0 set. A number that the list does not offer leaves the selection unchanged.
    SelectByData(*cboAudioZone_, (work_.AudioZoneIr & 254) / 2);
    SelectByData(*cboTempZone_, work_.SensorZone);
    const QSignalBlocker block(chkIR_);
    chkIR_->setChecked((work_.AudioZoneIr & InfraredBit) != 0);
}

void FrmTouchDef::CboAudioZone_Click() {
    const int z = SelectedData(*cboAudioZone_);
    // Bit 0 is carried over while the zone is replaced: with 11 stored, choosing zone 7 gives 1 |
    // 14 = 15.
    if (z != (work_.AudioZoneIr & 254) / 2) work_.AudioZoneIr = static_cast<Byte>((work_.AudioZoneIr & 1) | (z * 2));
}

void FrmTouchDef::CboTempZone_Click() {
    const int s = SelectedData(*cboTempZone_);
    if (s != work_.SensorZone) work_.SensorZone = static_cast<Byte>(s);
}

void FrmTouchDef::ChkIR_Click() {
    if (formLoading_) return;
    const bool on = chkIR_->isChecked();
    // Without this check a click that changes nothing would still overwrite the remote control bit
    // of each key below.
    if (on == ((work_.AudioZoneIr & InfraredBit) != 0)) return;
    if (on) work_.AudioZoneIr |= InfraredBit;
    else work_.AudioZoneIr &= static_cast<Byte>(~InfraredBit);
    // The main switch is passed on to all keys of the record, replacing whatever each of them had
    // set for itself.
    for (ButtonRec& key : work_.Buttons) {
        if (on) key.ShortKind |= RemoteControlBit;
        else key.ShortKind &= static_cast<Byte>(~RemoteControlBit);
    }
    // The key colours come from the button records, which have just changed.
    ToonLijnen();
}

// ---- address and name ----

void FrmTouchDef::AddressLostFocus(QWidget* nowFocused) {
    if (!Inst()) return;
    // Clears an error left by an earlier attempt, so only the outcome of this check counts.
    SetEntryError(false, txtAddr_);
    const AddressEntryResult r = CheckAddressEntry(*Inst(), txtAddr_->text().toStdString(), workAddress_);
    if (r.Result == AddressEntryResult::Outcome::Moved) {
        workAddress_ = r.Address;
    } else if (r.Result == AddressEntryResult::Outcome::Refused) {
        // A refused address on the way to OK is recorded as an entry error. Moving to another push
        // button, Cancel or a panel key for instance, stays silent; anything else beeps if the
        // check allows it.
        if (nowFocused == OkButton()) SetEntryError(true, txtAddr_);
        else if (!qobject_cast<QPushButton*>(nowFocused) && r.MayBeep) CurrentPrompter().Beep();
    }
    // Written back in every case, so a refused entry is replaced by the last accepted address.
    txtAddr_->setText(QString::number(workAddress_));
}

void FrmTouchDef::NameLostFocus() {
    // Trailing spaces are dropped for the comparison only: "Hall  " against a stored "Hall" counts
    // as unchanged. A changed name is stored as typed.
    const std::string typed = RawTextOf(*txtName_);
    std::string_view trimmed = typed;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    if (trimmed == work_.Name.Trimmed()) return;
    // An emptied box does not erase the name; the stored one is shown again.
    if (IsBlankName(*txtName_)) ShowRecordText(*txtName_, work_.Name);
    else work_.Name = typed;
}

// ---- keyboard ----

bool FrmTouchDef::eventFilter(QObject* watched, QEvent* event) {
    // The sensor, audio and alarm panels get each event first; what they consume does not reach
    // the rules below.
    if (KeyDataEvent(watched, event)) return true;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Events of other windows, and events while this form is not visible, are passed on untouched.
    if (!widget || (widget != this && !isAncestorOf(widget)) || !isVisible()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (widget == txtTelto_ && event->type() == QEvent::KeyPress) {
        // The ID code takes only the digits 1 to 9 (and editing and control keys); other characters beep.
        // Pasted text goes through the box's validator.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        const char16_t c = text.isEmpty() ? 0 : text[0].unicode();
        // Characters from 128 up are tested as 0, because a plain cast could turn them into a
        // digit: U+0131 would be cut to 0x31, which is '1'.
        if (c >= 32 && c != 127 && !IsIdCodeChar(static_cast<char>(c < 128 ? c : 0))) {
            CurrentPrompter().Beep();
            return true;
        }
    }
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    // The step is made on the press; the release is swallowed so that nothing else reacts to it.
    if (event->type() == QEvent::KeyRelease) return true;
    return HandleArrowKey(key);
}

bool FrmTouchDef::HandleArrowKey(int key) {
    const QWidget* active = QApplication::focusWidget();
    // The exceptions are recognised by object name. A list whose name does not begin with "cbo"
    // would lose its arrow keys to the panel.
    const QString name = active ? active->objectName() : QString();
    if (name.startsWith(QStringLiteral("cbo"), Qt::CaseInsensitive) || name.startsWith(QStringLiteral("TxtPreview")))
        return false;
    std::array<bool, panels::KeyCount> visible{};
    // isHidden looks at the key's own state, so the result does not depend on whether the
    // surrounding frame is on screen.
    for (int k = 0; k < panels::KeyCount; ++k) visible[static_cast<std::size_t>(k)] = !Toets(k)->isHidden();
    const std::optional<int> next = key == Qt::Key_Up ? KeyAbove(currentKey_, visible) : KeyBelow(currentKey_, visible);
    if (next) toets_Click(*next);
    // Consumed even when there is no key in that direction, so the focus does not wander off
    // instead.
    return true;
}

// ---- OK and Cancel ----

bool FrmTouchDef::WriteBack() {
    if (!Inst()) return false;
    // The ID code: one the installer did not edit stays as it is stored, every byte of it, also one that a
    // damaged or converted file left with other characters than the digits 1 to 9; only an edited code has
    // to consist of those digits, and only an edited code is written.
    const std::string code = RawTextOf(*txtTelto_);
    const bool codeEdited = code != IdCodeText(Inst()->SystemSettings);
    // Checked before anything is written: returning false leaves the installation unchanged.
    if (codeEdited && !IsValidIdCode(TrimBlanks(code))) {
        // Only the digits 1 to 9 make an ID code: the box is shown and its text selected.
        CurrentPrompter().Beep();
        // The box may be hidden because the current type does not offer the ID code, so it is
        // shown before it takes the focus.
        lblTelto_->show();
        txtTelto_->show();
        txtTelto_->setEnabled(true);
        txtTelto_->setFocus();
        txtTelto_->selectAll();
        return false;
    }
    Installation& inst = *Inst();
    inst.Interfaces[static_cast<std::size_t>(workAddress_)] = work_;
    // An interface opened at 4 and moved to 9 is stored at 9 and then cleared at 4. Without the
    // comparison, an interface that stayed in place would be erased right after being stored.
    if (workAddress_ != NewLd()) ClearInterface(inst, NewLd());
    // The sensors, audio zones and code names the key panels changed; then the sensors and zones that no
    // key refers to any more (a key emptied or moved, the type changed) are freed.
    StoreSharedKeyData(records_, inst);
    // Runs after the record, the cleared address and the shared tables are in place, because it
    // judges use by the installation as it now stands.
    PurgeUnusedZones(inst);
    if (codeEdited) StoreIdCode(inst.SystemSettings, code);
    return true;
}

// Nothing has to be undone here, since the edits are held in work_ and records_ and disappear with
// the form.
void FrmTouchDef::CancelElement() {
    // Cancel never removes the interface, whatever the editor was opened for.
}

// ---- registration ----

void RegisterInterfaceEditor(const ShellDialogContext& ctx) {
    RegisterElementEditor(QStringLiteral("FrmTouchDef"), [ctx](Installation& inst, QWidget* parent) -> QDialog* {
        // Each opening works on its own copy of the context, so setting the installation here does
        // not alter the registered one.
        ShellDialogContext c = ctx;
        c.Inst = &inst;
        return new FrmTouchDef(c, parent);
    });
}

}  // namespace zeb
