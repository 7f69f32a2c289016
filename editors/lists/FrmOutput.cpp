/*
 * Edits one output module of the installation: its name and type, and up to eight outputs with
 * name, icon, room, power and ramp or pulse time. FormLoad resolves the parameters to a module and
 * creates the editing object, whose ModuleCopy takes the changes made in the controls. A type
 * choice rebuilds the picture, rows, icon lists and value fields, then selects an output again.
 * The three value boxes serve just that selected output, so the selection decides where a typed
 * value lands. OK merges controls and copy into one record and stores it; Cancel clears a module
 * that was made for New or Copy.
 */
#include "editors/lists/FrmOutput.h"

#include <QComboBox>
#include <QEvent>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <vector>

#include "model/Classes.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/NameTables.h"
#include "model/Reset.h"
#include "model/Utilities.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "resources/pictures/ModulePictures.h"
#include "shell/FrmName.h"
#include "shell/ShellHooks.h"
#include "texts/ElementLists.h"
#include "texts/FieldText.h"
#include "texts/NameLookup.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

// The picture frame: room for the largest picture and for the number buttons beside the dimmer pictures.
constexpr int FrameWidth = 370;
constexpr int FrameHeight = 340;
// The yellow of the selected row.
const char* const HighlightStyle = "background-color: rgb(255, 255, 1);";
// The focus frame around the selected number button.
constexpr int FocusRim = 3;

}  // namespace

// Builds the widgets once, without module data: eight rows exist from the start, and
// ArrangeOutputRows later shows as many as the type has. The value labels and boxes start without
// a parent; the layout of the option page adopts them, and the tab widget adopts that page, so Qt
// deletes them with the window.
FrmOutput::FrmOutput(const ShellDialogContext& ctx, QWidget* parent)
    : ElementEditor(ctx, parent),
      fraAddress_(new QGroupBox(QStringLiteral("Address:"), this)),
      txtAddress_(new QLineEdit(fraAddress_)),
      fraName_(new QGroupBox(QStringLiteral("Name"), this)),
      txtName_(MakeRecordTextBox(fraName_, QStringLiteral("TxtName"), static_cast<int>(NameText::Size))),
      fraTypes_(new QGroupBox(QStringLiteral("Type Output:"), this)),
      cmbType_(new QComboBox(fraTypes_)),
      fraType_(new QFrame(this)),
      imgType_(new QLabel(fraType_)),
      pnlToetsfocus_(new QFrame(fraType_)),
      fraNameOut_(new QGroupBox(QStringLiteral("Name Outputs"), this)),
      lblOutpName_(new QLabel(QStringLiteral("Name"), fraNameOut_)),
      lblLoad_(new QLabel(QStringLiteral("Icon"), fraNameOut_)),
      lblRoom_(new QLabel(QStringLiteral("Room (for PALVEX)"), fraNameOut_)),
      tabOut_(new QTabWidget(this)),
      lblPower_(new QLabel(QStringLiteral("Power:"))),
      txtPower_(new ValueBox),
      lblRamp_(new QLabel(QStringLiteral("Rampspeed:"))),
      txtRamp_(new ValueBox),
      lblPulse_(new QLabel(QStringLiteral("Pulse time:"))),
      txtPulse_(new ValueBox) {
    setObjectName(QStringLiteral("FrmOutput"));
    setWindowTitle(QStringLiteral("Define Output"));

    fraAddress_->setObjectName(QStringLiteral("FraAddress"));
    txtAddress_->setObjectName(QStringLiteral("TxtAddress"));
    // The address is the module's index in the installation, so it can be read here but not typed
    // or focused.
    txtAddress_->setReadOnly(true);
    txtAddress_->setFocusPolicy(Qt::NoFocus);
    txtAddress_->setFixedWidth(60);
    fraName_->setObjectName(QStringLiteral("fraName"));
    fraTypes_->setObjectName(QStringLiteral("FraTypes"));
    cmbType_->setObjectName(QStringLiteral("CmbType"));
    cmbType_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbType_->setMinimumContentsLength(34);
    fraType_->setObjectName(QStringLiteral("FraType"));
    fraType_->setFixedSize(FrameWidth, FrameHeight);
    fraType_->setFrameShape(QFrame::StyledPanel);
    fraType_->setFrameShadow(QFrame::Sunken);
    imgType_->setObjectName(QStringLiteral("ImgType"));
    pnlToetsfocus_->setObjectName(QStringLiteral("PnlToetsfocus"));
    // The selector uses the object name set just above, so the border applies to this frame alone.
    // FocusRim is also the margin ToetsClick adds around the button; using one constant for both
    // keeps the border just outside the button.
    pnlToetsfocus_->setStyleSheet(QStringLiteral("QFrame#PnlToetsfocus { border: %1px solid rgb(200, 30, 30); }")
                                      .arg(FocusRim));
    pnlToetsfocus_->hide();
    fraNameOut_->setObjectName(QStringLiteral("FraNameOut"));
    lblOutpName_->setObjectName(QStringLiteral("LblOutpName"));
    lblLoad_->setObjectName(QStringLiteral("LblLoad"));
    lblRoom_->setObjectName(QStringLiteral("LblRoom"));
    tabOut_->setObjectName(QStringLiteral("TabOut"));
    lblPower_->setObjectName(QStringLiteral("LblPower"));
    txtPower_->setObjectName(QStringLiteral("TxtPower"));
    lblRamp_->setObjectName(QStringLiteral("LblRamp"));
    txtRamp_->setObjectName(QStringLiteral("TxtRamp"));
    lblPulse_->setObjectName(QStringLiteral("LblPulse"));
    txtPulse_->setObjectName(QStringLiteral("TxtPulse"));

    // Address, name and type.
    auto* addressLayout = new QHBoxLayout(fraAddress_);
    addressLayout->addWidget(txtAddress_);
    auto* nameLayout = new QHBoxLayout(fraName_);
    nameLayout->addWidget(txtName_);
    auto* typeLayout = new QHBoxLayout(fraTypes_);
    typeLayout->addWidget(cmbType_);
    auto* top = new QHBoxLayout;
    top->addWidget(fraAddress_);
    top->addWidget(fraName_, 1);
    top->addWidget(fraTypes_, 1);

    // The output rows.
    auto* rows = new QGridLayout(fraNameOut_);
    rows->setVerticalSpacing(4);
    rows->addWidget(lblOutpName_, 0, 1);
    rows->addWidget(lblLoad_, 0, 2);
    rows->addWidget(lblRoom_, 0, 3, 1, 2);
    // Grid row 0 holds the headings, so output i sits in grid row i + 1: output 0 in row 1, output
    // 7 in row 8.
    for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The number buttons belong to the picture frame and to no layout; ArrangeOutputRows gives
        // them their place on the picture.
        toets_[k] = new QPushButton(fraType_);
        toets_[k]->setObjectName(QStringLiteral("toets_%1").arg(i));
        lblNbr_[k] = new QLabel(fraNameOut_);
        lblNbr_[k]->setObjectName(QStringLiteral("LblNbr_%1").arg(i));
        lblNbr_[k]->setMinimumWidth(28);
        lblNbr_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtNameOut_[k] = MakeRecordTextBox(fraNameOut_, QStringLiteral("TxtNameOut_%1").arg(i),
                                           static_cast<int>(NameText::Size));
        txtNameOut_[k]->setMinimumWidth(220);
        cmbLoad_[k] = new QComboBox(fraNameOut_);
        cmbLoad_[k]->setObjectName(QStringLiteral("CmbLoad_%1").arg(i));
        cmbLoad_[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cmbLoad_[k]->setMinimumContentsLength(15);
        cmbRoom_[k] = new QComboBox(fraNameOut_);
        cmbRoom_[k]->setObjectName(QStringLiteral("CmbRoom_%1").arg(i));
        FitNamesList(*cmbRoom_[k], 20);
        cmdRoom_[k] = new QPushButton(QStringLiteral("..."), fraNameOut_);
        cmdRoom_[k]->setObjectName(QStringLiteral("CmdRoom_%1").arg(i));
        cmdRoom_[k]->setFixedWidth(30);
        rows->addWidget(lblNbr_[k], i + 1, 0);
        rows->addWidget(txtNameOut_[k], i + 1, 1);
        rows->addWidget(cmbLoad_[k], i + 1, 2);
        rows->addWidget(cmbRoom_[k], i + 1, 3);
        rows->addWidget(cmdRoom_[k], i + 1, 4);
        rows->setRowMinimumHeight(i + 1, 28);

        // The filter lets eventFilter select the row as soon as one of its controls gets the
        // focus, so the value boxes follow the row being edited.
        for (QWidget* w : std::initializer_list<QWidget*>{txtNameOut_[k], cmbLoad_[k], cmbRoom_[k], cmdRoom_[k]})
            w->installEventFilter(this);
        connect(toets_[k], &QPushButton::clicked, this, [this, i] { ToetsClick(i); });
        // textEdited is emitted for typing and not for setText, so showing a stored name does not
        // write it back to the copy.
        connect(txtNameOut_[k], &QLineEdit::textEdited, this, [this, i] {
            if (editing_) StoreRecordText(editing_->ModuleCopy.Outputs[static_cast<std::size_t>(i)].Name,
                                          *txtNameOut_[static_cast<std::size_t>(i)]);
        });
        // currentIndexChanged is also emitted when code changes the list, so a refill that must
        // not count as a choice has to block the signals of the box.
        connect(cmbLoad_[k], &QComboBox::currentIndexChanged, this, [this, i] { CmbLoadChange(i); });
        connect(cmbRoom_[k], &QComboBox::currentIndexChanged, this, [this, i] { CmbRoomChange(i); });
        connect(cmdRoom_[k], &QPushButton::clicked, this, [this, i] { CmdRoomClick(i); });
    }
    rows->setColumnStretch(1, 1);
    rows->setRowStretch(9, 1);

    // The values of the selected output.
    auto* option = new QWidget;
    auto* values = new QGridLayout(option);
    values->addWidget(lblPower_, 0, 0);
    values->addWidget(txtPower_, 0, 1);
    values->addWidget(new QLabel(QStringLiteral("VA")), 0, 2);
    values->addWidget(lblRamp_, 1, 0);
    values->addWidget(txtRamp_, 1, 1);
    values->addWidget(lblPulse_, 2, 0);
    values->addWidget(txtPulse_, 2, 1);
    values->setColumnMinimumWidth(1, 130);
    values->setColumnStretch(3, 1);
    values->setRowStretch(3, 1);
    tabOut_->addTab(option, QStringLiteral("Option"));

    txtPower_->SetValueKind(ValueKindNumber, 0, MaxOutputPower);
    txtPower_->SetSpinButtonsVisible(false);
    // This upper limit for the ramp is a first value; ShowClassFields sets the one that fits the
    // module as soon as a type is applied.
    txtRamp_->SetValueKind(ValueKindHalfSeconds, MinRampSeconds, MaxRampSeconds);
    txtPulse_->SetValueKind(ValueKindTime40ms, MinPulseMs, MaxPulseMs);
    for (ValueBox* box : {txtPower_, txtRamp_, txtPulse_}) {
        WatchValueBox(box);
        // Qt calls the filter installed last first, so this line has to stay after the box is
        // built and after WatchValueBox.
        box->LineEdit()->installEventFilter(this);  // runs before the box's own check
        connect(box, &ValueBox::ValueChanged, this, [this, box] { StoreValue(box); });
        // A spin step stores the value the box holds, also when it stayed at its limit.
        connect(box->UpButton(), &QToolButton::clicked, this, [this, box] { StoreValue(box); });
        connect(box->DownButton(), &QToolButton::clicked, this, [this, box] { StoreValue(box); });
    }

    connect(cmbType_, &QComboBox::currentIndexChanged, this, [this] { CmbTypeChange(); });
    // After the base's own reaction to the same change of focus.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &FrmOutput::OnFocusChanged);

    // Tab order follows the reading order: name and type, each row's boxes, the values of the selected
    // output, OK and Cancel. The number buttons on the picture are no tab stops; a click still focuses
    // them, so a value being typed is checked before another row is chosen. The single option tab is no
    // stop either.
    tabOut_->setFocusPolicy(Qt::NoFocus);
    tabOut_->tabBar()->setFocusPolicy(Qt::NoFocus);
    // The vector holds 39 widgets: two at the top, four in each of eight rows, then three value
    // boxes and the two buttons. setTabOrder links neighbours, so the pairs must be set from front
    // to back to give one unbroken chain.
    std::vector<QWidget*> order{txtName_, cmbType_};
    for (std::size_t k = 0; k < toets_.size(); ++k) {
        toets_[k]->setFocusPolicy(Qt::ClickFocus);
        order.insert(order.end(), {txtNameOut_[k], cmbLoad_[k], cmbRoom_[k], cmdRoom_[k]});
    }
    order.insert(order.end(), {txtPower_, txtRamp_, txtPulse_, OkButton(), CancelButton()});
    for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);

    auto* right = new QVBoxLayout;
    right->addWidget(fraNameOut_, 1);
    right->addWidget(tabOut_);
    auto* middle = new QHBoxLayout;
    middle->addWidget(fraType_, 0, Qt::AlignTop);
    middle->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(MakeButtonRow());
}

// The connection comes from the application object and calls a method of this class. Cut here, it
// cannot fire while the base class destroys the child widgets and the focus moves, when the
// members of this class are already gone.
FrmOutput::~FrmOutput() { disconnect(focusWatch_); }

// ---- Loading ----

void FrmOutput::FormLoad() {
    // Dropped first, because the handlers return early without an editing object; after an early
    // return below, WriteBack also answers false and stores nothing.
    editing_.reset();
    Installation* inst = Inst();
    if (!inst) return;
    // A NewGroup that is not a number counts as group 0.
    const int group = VariantNumber(newGroup_).value_or(0);
    const OutputEditorTarget target = ResolveOutputEditorTarget(*inst, group, NewFnc(), NewLd());
    if (target.Module < 0) {  // a not-connected output (the name dialog edits it) or no module
        UnloadAtOnce();
        return;
    }
    // From here on NewLd names the module, as the editor protocol expects.
    setProperty("NewLd", target.Module);
    // From here the controls change this copy of the module, so cancelling an edit needs no
    // restoring of fields.
    editing_ = std::make_unique<OutputModuleEditing>(*inst, target.Module, target.SelectedOutput);
    const ModuleRec& copy = editing_->ModuleCopy;

    const ModuleTypeOffer offer = OfferedModuleTypes(*inst, target.Module);
    {
        // Without the blocker the first item added would become current and run CmbTypeChange,
        // which would take it for the installer's choice and could ask about losing data.
        const QSignalBlocker block(cmbType_);
        cmbType_->clear();
        // The type number travels as item data, so a type's position in the list has no meaning of
        // its own.
        for (int type : offer.Types)
            cmbType_->addItem(QString::fromStdString(TypeNames[static_cast<std::size_t>(type)]), type);
        cmbType_->setCurrentIndex(-1);
    }
    cmbType_->setEnabled(offer.Enabled);

    txtAddress_->setText(QStringLiteral(" %1").arg(target.Module));
    ShowStoredText(*txtName_, copy.Name.Raw());
    // The unit gives its own output modules their names at every load; a name typed here would be lost.
    txtName_->setReadOnly(IsBuiltInModule(*inst, target.Module));

    // The stored type, when the list offers it, is applied as a choice of it would be.
    const int typeIndex = cmbType_->findData(static_cast<int>(copy.Type));
    // The index is set silently and the handler called once by hand. The chosen type then equals
    // the type in the copy, and the call brings picture, rows and icons in line with it.
    if (typeIndex >= 0) {
        {
            const QSignalBlocker block(cmbType_);
            cmbType_->setCurrentIndex(typeIndex);
        }
        CmbTypeChange();
    }

    FillRoomLists();
    ShowOutputNames();
    NumberRows();
    // Comes last because the focus frame is taken from the button's geometry, which
    // ArrangeOutputRows sets while the type is applied.
    ToetsClick(editing_->SelectedOutput);
}

// Refills the lists of all eight rows, since a room made or renamed from one row has to appear in
// the others too. The selection is read from the copy, so a new room number must be in the copy
// before this is called.
void FrmOutput::FillRoomLists() {
    if (!editing_) return;
    for (std::size_t i = 0; i < cmbRoom_.size(); ++i) {
        FillRoomList(*cmbRoom_[i], 0, true);
        SelectRoom(*cmbRoom_[i], editing_->ModuleCopy.Outputs[i].Room);
    }
}

void FrmOutput::ShowOutputNames() {
    if (!editing_) return;
    for (std::size_t i = 0; i < txtNameOut_.size(); ++i)
        ShowStoredText(*txtNameOut_[i], editing_->ModuleCopy.Outputs[i].Name.Raw());
}

// The numbers follow from the module's type and base, so they have to be renewed after a type
// change.
void FrmOutput::NumberRows() {
    if (!editing_) return;
    const ModuleRec& copy = editing_->ModuleCopy;
    for (int i = 0; i < 8; ++i)
        lblNbr_[static_cast<std::size_t>(i)]->setText(QString::number(OutputNumberOfRow(copy.Type, copy.Base, i)));
}

// ---- Type ----

void FrmOutput::CmbTypeChange() {
    if (!editing_ || cmbType_->currentIndex() < 0) return;
    const int chosen = cmbType_->currentData().toInt();
    // Stays false when no question was needed or it was answered with Yes. It becomes true when
    // the installer declined and the list could be set back to the type in the copy.
    bool keep = false;
    if (editing_->TypeChangeAsks(chosen) && AskDataLost() != BoxAnswer::Yes) {
        // Setting the list back would otherwise run this handler again from within itself.
        const QSignalBlocker block(cmbType_);
        ComboBoxList list(*cmbType_);
        if (SelectListItemByData(list, editing_->ModuleCopy.Type, 0xFF) < 0) {
            // A stored type that the list does not offer: the list shows no type again, as it did when the
            // editor opened, and OK keeps the stored type; nothing else had changed.
            cmbType_->setCurrentIndex(-1);
            return;
        }
        keep = true;
    }
    // After a refusal the type in the copy is applied again and the names stay as they are. After
    // a real change, the name, numbers and output names are shown anew only if ChangeType reports
    // true.
    if (keep) {
        editing_->ApplyType();
    } else if (editing_->ChangeType(chosen)) {
        ShowStoredText(*txtName_, editing_->ModuleCopy.Name.Raw());
        NumberRows();
        ShowOutputNames();
    }
    ApplyTypeToWindow();
    // The new type may have fewer rows and another ramp limit, so the selection is checked and its
    // values are shown again.
    ToetsClick(editing_->SelectedOutput);
}

// The order matters: ArrangeOutputRows measures from the position of the picture, so
// ShowModuleImage has to place it first.
void FrmOutput::ApplyTypeToWindow() {
    ShowModuleImage();
    ArrangeOutputRows();
    SetScreenIcons();
    ShowClassFields();
}

void FrmOutput::ShowModuleImage() {
    // Hidden before the lookup, so that a type without a picture does not keep showing the one
    // before.
    imgType_->hide();
    const int index = ModulePictureIndex(editing_->ModuleCopy.Type, Inst()->CentralModel);
    const QPixmap picture = pictures::ModulePicture(index);
    if (picture.isNull()) {
        imgType_->clear();
        return;  // no picture: the area stays empty and the buttons keep to the picture's last place
    }
    imgType_->setPixmap(picture);
    imgType_->resize(picture.size());
    // Centres the picture in the frame: one of 300 by 200 pixels goes to x = (370 - 300) / 2 = 35
    // and y = (340 - 200) / 2 = 70.
    imgType_->move((FrameWidth - picture.width()) / 2, (FrameHeight - picture.height()) / 2);
    imgType_->show();
    // Picture and number buttons are siblings in the frame; the picture goes to the bottom so that
    // it does not cover the buttons.
    imgType_->lower();
}

void FrmOutput::ArrangeOutputRows() {
    const ModuleRec& copy = editing_->ModuleCopy;
    const int shown = ModuleRowCount(copy.Type);
    const ModuleButtonLayout l = ButtonLayoutOf(copy.Type, Inst()->CentralModel, copy.Base);
    const QPoint origin = imgType_->pos();
    for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool visible = i < shown;
        for (QWidget* w : std::initializer_list<QWidget*>{toets_[k], lblNbr_[k], txtNameOut_[k], cmbLoad_[k],
                                                         cmbRoom_[k], cmdRoom_[k]})
            w->setVisible(visible);
        // Places button i relative to the picture's corner. With Left 10 and StepX 24, button 3
        // starts 10 + 3 * 24 = 82 pixels right of it; with FirstCaption 1 its text is 4.
        toets_[k]->setGeometry(origin.x() + l.Left + i * l.StepX, origin.y() + l.Top + i * l.StepY, l.Size, l.Size);
        toets_[k]->setText(QString::number(l.FirstCaption + i));
        toets_[k]->raise();
    }
}

void FrmOutput::SetDefaults() {
    if (editing_) editing_->SetDefaults();
}

void FrmOutput::SetScreenIcons() {
    if (!editing_) return;
    // Runs before the lists are filled, because the selection below reads the icons this call
    // leaves in the copy.
    editing_->SetScreenIcons();
    const std::vector<int> icons = OfferedIcons(editing_->ModuleCopy.Type);
    for (std::size_t i = 0; i < cmbLoad_.size(); ++i) {
        QComboBox& box = *cmbLoad_[i];
        // Without the blocker, the first item added would run CmbLoadChange and overwrite the
        // output's icon in the copy.
        const QSignalBlocker block(&box);
        box.clear();
        for (int icon : icons) box.addItem(QString::fromStdString(DeviceTypeNameAt(icon)), icon);
        // findData gives -1 for an icon the type does not offer; the box then shows no choice and
        // the copy keeps its icon.
        box.setCurrentIndex(box.findData(static_cast<int>(editing_->ModuleCopy.Outputs[i].Icon)));
    }
}

// Ramp speed is shown for the dimmer class and pulse time for the motor interface class. Both
// boxes work on the same field, Time, so no more than one of them may be visible for a module.
void FrmOutput::ShowClassFields() {
    const int cls = ModuleTypeClass(editing_->ModuleCopy.Type);
    const bool ramp = cls == ItemClass::DimmerModule;
    const bool pulse = cls == ItemClass::MotorInterface;
    lblRamp_->setVisible(ramp);
    txtRamp_->setVisible(ramp);
    lblPulse_->setVisible(pulse);
    txtPulse_->setVisible(pulse);
    txtRamp_->SetValueKind(ValueKindHalfSeconds, MinRampSeconds, editing_->MaxRamp());
}

// ---- Rows ----

void FrmOutput::ShowStoredText(QLineEdit& box, std::string_view field) {
    ShowRawText(box, Trim(std::string(field)), field);
}

// An empty style sheet gives the widgets their normal look back; name box and number button change
// together.
void FrmOutput::SetRowLook(int i, bool highlighted) {
    const auto k = static_cast<std::size_t>(i);
    const QString style = highlighted ? QString::fromLatin1(HighlightStyle) : QString();
    txtNameOut_[k]->setStyleSheet(style);
    toets_[k]->setStyleSheet(style);
}

// Makes one output the selected one, whether through its button, focus in its row, loading or a
// type change. An index outside 0 to 7 is ignored, while one beyond the rows of the type falls
// back to the first: index 5 on a module with four rows selects 0.
void FrmOutput::ToetsClick(int index) {
    if (!editing_ || index < 0 || index > 7) return;
    // A row the module does not show (a motor interface has four) cannot be the selected one.
    if (index >= ModuleRowCount(editing_->ModuleCopy.Type)) index = 0;
    // The old row loses its colour before SelectedOutput is overwritten, since afterwards nothing
    // tells which row was yellow. If old and new row are the same, SetRowLook below colours it
    // again.
    SetRowLook(editing_->SelectedOutput, false);
    editing_->SelectedOutput = index;
    QPushButton* button = toets_[static_cast<std::size_t>(index)];
    pnlToetsfocus_->hide();
    // The frame is three pixels larger on each side: a button at 100, 50 with a size of 20 gets a
    // frame at 97, 47 with a size of 26.
    pnlToetsfocus_->setGeometry(button->geometry().adjusted(-FocusRim, -FocusRim, FocusRim, FocusRim));
    pnlToetsfocus_->show();
    pnlToetsfocus_->raise();
    // The frame covers the button's area, so the button goes on top to stay visible and to receive
    // the clicks.
    button->raise();
    SetRowLook(index, true);

    // Showing a stored value stores nothing: only the installer's entries and steps do.
    const OutputRec& o = editing_->ModuleCopy.Outputs[static_cast<std::size_t>(index)];
    // The flag makes StoreValue return while the boxes are filled. The ramp and pulse boxes both
    // show Time, each with its own limits, so a value stored from here could replace the one just
    // read.
    showingValues_ = true;
    txtPower_->ShowValue(o.Power);
    txtRamp_->ShowValue(o.Time);
    txtPulse_->ShowValue(o.Time);
    showingValues_ = false;
}

// Writes the raw value of the box, not its text, to the selected output. Power has its own field;
// the other two boxes share Time, which holds one byte.
void FrmOutput::StoreValue(ValueBox* box) {
    if (!editing_ || showingValues_) return;
    OutputRec& o = editing_->ModuleCopy.Outputs[static_cast<std::size_t>(editing_->SelectedOutput)];
    if (box == txtPower_)
        o.Power = static_cast<Integer>(box->RawValue());
    else
        o.Time = static_cast<Byte>(box->RawValue());
}

// A list without a selection leaves the icon in the copy as it is.
void FrmOutput::CmbLoadChange(int i) {
    if (!editing_) return;
    if (const auto data = SelectedItemData(*cmbLoad_[static_cast<std::size_t>(i)]))
        editing_->ModuleCopy.Outputs[static_cast<std::size_t>(i)].Icon = static_cast<Byte>(*data);
}

void FrmOutput::CmbRoomChange(int i) {
    if (!editing_ || !Inst()) return;
    QComboBox& box = *cmbRoom_[static_cast<std::size_t>(i)];
    const auto data = SelectedItemData(box);
    if (!data) return;
    OutputRec& o = editing_->ModuleCopy.Outputs[static_cast<std::size_t>(i)];
    // The low byte of the item data is the room number, and one reserved value marks the entry
    // that makes a new room. An ordinary room is stored at once and needs no refill.
    if ((*data & 0xFF) != NewItemData) {
        o.Room = static_cast<Byte>(*data & 0xFF);
        return;
    }
    std::string name;
    const int room = NewElement(*Inst(), ElementKind::Room, name, this);
    if (room == -1) {
        // No room made: the first entry (room 0), stored as its choice would be.
        if (box.count() > 0 && (box.itemData(0).toInt() & 0xFF) != NewItemData) {
            // Signals stay on here on purpose: the change runs this method again, which then
            // stores the room of the first entry.
            box.setCurrentIndex(0);
        } else {
            // The first entry is missing or is itself the one for a new room; selecting it would
            // start the creation again, so the box silently shows nothing.
            const QSignalBlocker block(&box);
            box.setCurrentIndex(-1);
        }
        return;
    }
    // Stored before the refill, because FillRoomLists selects from the copy and would otherwise
    // show the former room.
    o.Room = static_cast<Byte>(room);
    FillRoomLists();
}

void FrmOutput::CmdRoomClick(int i) {
    if (!Inst()) return;
    const auto data = SelectedItemData(*cmbRoom_[static_cast<std::size_t>(i)]);
    if (!data) return;
    const int room = *data & 0xFF;
    // Room 0 and the entry for a new room open no dialog.
    if (room == NewItemData || room == 0) return;
    // EditElement answers true when the room dialog was NOT closed with OK.
    if (!EditElement(*Inst(), ElementKind::Room, room, this)) FillRoomLists();
}

// Finds the row by comparing the control with the four of each row. The value boxes give -1, so
// entering one keeps the selected output, which is the one they edit.
int FrmOutput::RowOf(QObject* control) const {
    for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (control == txtNameOut_[k] || control == cmbLoad_[k] || control == cmbRoom_[k] || control == cmdRoom_[k])
            return i;
    }
    return -1;
}

// A number typed beyond the box's limits is brought to the nearest limit before the box checks it (the
// shared check would take a number that does not fit the stored unit for an unreadable one and keep the
// old value). True when the text was changed; the entry then counts as corrected.
bool FrmOutput::ClampTypedValue(ValueBox* box) {
    if (box->ShowsStoredValue()) return false;  // a shown value is no entry: it stays as stored
    // Only the numeric part of the text is judged. If strtod does not move past the start there
    // was no number, and the text is left to the box's own check, except for power.
    const std::string number = NumericPart(box->Text());
    char* end = nullptr;
    const double typed = std::strtod(number.c_str(), &end);
    if (number.empty() || end == number.c_str()) {
        // Power that is no number keeps the stored power (the shared check would read it as 0).
        if (box != txtPower_ || !editing_) return false;
        // The stored power is put back as text, so the check that follows reads the old value
        // again.
        const OutputRec& o = editing_->ModuleCopy.Outputs[static_cast<std::size_t>(editing_->SelectedOutput)];
        box->SetText(std::to_string(o.Power));
        return true;
    }
    // These start values are the limits for power; the branches replace them for ramp, shown with
    // one decimal, and for pulse. The ramp maximum is that of the module being edited, if there is
    // one.
    double low = 0, high = MaxOutputPower;
    int decimals = 0;
    if (box == txtRamp_) {
        low = MinRampSeconds;
        high = editing_ ? editing_->MaxRamp() : MaxRampSeconds;
        decimals = 1;
    } else if (box == txtPulse_) {
        low = MinPulseMs;
        high = MaxPulseMs;
    }
    // Both limits are valid entries. With limits of 2 and 10, a typed 10 stays, 12 becomes 10 and
    // 1 becomes 2.
    if (typed >= low && typed <= high) return false;
    box->SetText(FormatDisplayNumber(typed > high ? high : low, decimals));
    return true;
}

// Second half of the correction begun in eventFilter: Qt sends FocusOut first and emits
// focusChanged afterwards, when the new widget is known. The entry counts as wrong if the focus
// went to a command button. Nothing happens unless the focus left the corrected box for another
// widget of this window.
void FrmOutput::OnFocusChanged(QWidget* old, QWidget* now) {
    if (!clampedBox_ || !old || !now || !isAncestorOf(now) || old != clampedBox_->LineEdit()) return;
    SetEntryError(AnyCommandButton(now), clampedBox_);
    clampedBox_ = nullptr;
}

// Return and the Enter key of the number pad are separate keys in Qt, so both are tested. The
// correction has to come before the base class handles the key, so that the box already holds the
// corrected value and the entry error is set by then.
void FrmOutput::keyPressEvent(QKeyEvent* event) {
    // Enter reaches OK with the focus still in a value box: a number beyond its limits is corrected and
    // checked here, as leaving the box for OK would.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (ValueBox* box : {txtPower_, txtRamp_, txtPulse_}) {
            if (!box->isVisible() || !box->LineEdit()->hasFocus() || !ClampTypedValue(box)) continue;
            // Checks the text that ClampTypedValue has just put in the box, so it must come after
            // it.
            box->Validate();
            SetEntryError(true, box);
        }
    }
    ElementEditor::keyPressEvent(event);
}

bool FrmOutput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (ValueBox* box : {txtPower_, txtRamp_, txtPulse_}) {
            if (watched != box->LineEdit()) continue;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening a popup such as the context menu does not
            // count as leaving the box; a half-typed number stays as typed.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) continue;
            // Remembered for OnFocusChanged, which learns where the focus went.
            if (ClampTypedValue(box)) clampedBox_ = box;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        // Qt sends FocusOut to the old widget before FocusIn to the new one. A value typed for one
        // output is therefore dealt with while that output is still selected, and only then does
        // the selection move to the row entered.
        const int row = RowOf(watched);
        if (row >= 0) ToetsClick(row);
    }
    // The event is passed on, so the base class can handle it as well.
    return ElementEditor::eventFilter(watched, event);
}

// ---- OK and Cancel ----

bool FrmOutput::WriteBack() {
    if (!editing_) return false;
    std::array<OutputModuleEditing::RowChoice, 8> rows;
    // Goes through all eight rows, hidden ones included. Names, icons and rooms are read from the
    // controls; power and time are not collected here because StoreValue has already put them in
    // the copy.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Name = RawTextOf(*txtNameOut_[i]);
        rows[i].Icon = SelectedItemData(*cmbLoad_[i]);
        const auto room = SelectedItemData(*cmbRoom_[i]);
        // With no selection, or with the entry for a new room selected, Room stays unset, so that
        // the reserved value is not handed on as a room number.
        if (room && (*room & 0xFF) != NewItemData) rows[i].Room = *room & 0xFF;
    }
    editing_->Store(editing_->BuildRecord(RawTextOf(*txtName_), SelectedItemData(*cmbType_), rows));
    return true;
}

void FrmOutput::CancelElement() {
    // For New and Copy the module already exists when the editor opens, so cancelling has to clear
    // it. For Edit the changes are in the copy and the stored module is left alone. Without an
    // editing object there is no module to clear.
    const int action = Action();
    if ((action == EditAction::New || action == EditAction::Copy) && Inst() && editing_)
        ClearModule(*Inst(), editing_->ModuleIndex());
}

// ---- Opening ----

bool ShowOutputEditor(const ShellDialogContext& ctx, int newGroup, int newFnc, int newLd, std::optional<int> action,
                      QWidget* parent) {
    // The parent owns the dialog and may be destroyed while exec runs. The QPointer is then null
    // and the delete below does nothing, where a plain pointer would be deleted twice.
    QPointer<FrmOutput> editor = new FrmOutput(ctx, parent);
    // The parameters must be set before exec, because FormLoad works out the module from them.
    editor->setProperty("NewGroup", newGroup);
    editor->setProperty("NewFnc", newFnc);
    editor->setProperty("NewLd", newLd);
    // Without a value the property is not written, so the editor keeps its own default.
    if (action) editor->setProperty("Action", *action);
    const int result = editor->exec();
    delete editor.data();
    return result == QDialog::Accepted;
}

// Opens two ways to the editor: the registry, whose caller sets the parameters and shows the
// dialog, and the hook, which runs it to the end and answers whether it was accepted. Both
// functions keep their own copy of the context, so the one passed in may go, but what its pointers
// refer to must live on.
void RegisterOutputEditor(const ShellDialogContext& ctx) {
    // The list window makes its instance through the dispatch's registry and writes the parameters itself.
    RegisterElementEditor(QStringLiteral("FrmOutput"), [ctx](Installation& inst, QWidget* parent) -> QDialog* {
        // A fresh copy for each call, so that the caller's installation replaces the registered
        // one for this dialog alone.
        ShellDialogContext c = ctx;
        c.Inst = &inst;
        return new FrmOutput(c, parent);
    });
    // The kind goes in as NewFnc and the number as NewLd, with the group for all outputs; FormLoad
    // turns the three into a module and an output.
    Hooks().EditOutput = [ctx](int kind, int number, QWidget* parent) {
        return ShowOutputEditor(ctx, ListGroup::AllOutputs, kind, number, EditAction::Edit, parent);
    };
}

}  // namespace zeb
