/*
 * Lets the user edit the system-wide settings of an installation on three tabs. The constructor
 * builds the widgets without captions or values, then loads both; the selection of a kind in a
 * list fills the element list next to it, during loading as well as by hand. The value boxes hold
 * raw numbers that are shown with limits, and OK turns them back into the bytes of the settings
 * record. OK first finishes pending entries, and it settles the question about losing data before
 * it sets the model and stores the raw values. The New and Edit buttons work on the installation
 * directly, without waiting for OK.
 */
#include "shell/FrmOptions.h"

#include <QButtonGroup>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/Strings.h"
#include "model/Utilities.h"
#include "model/ValueKinds.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "shell/DialogText.h"
#include "shell/SelectorRules.h"
#include "texts/ElementCreation.h"
#include "texts/ElementLists.h"
#include "texts/KindLists.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

#include <cstdlib>

namespace zeb {

namespace {

// The model buttons: there is none for BRAVOLT Educational.
constexpr std::array<int, 4> ModelButtons = {ModelIndex::Magnora, ModelIndex::Bravolt, ModelIndex::Quilla,
                                             ModelIndex::Terrax};

// Offset is the value stored as the installation's language and passed to SetLanguageOffset. It
// travels as the item's data, so the order of the list carries no meaning.
struct Language {
    const char* Name;
    int Offset;
};
// The language list, the same in every language.
constexpr std::array<Language, 8> Languages = {{{"Nederlands", 10000},
                                                {"English", 0},
                                                {"Fran\u00e7ais", 20000},
                                                {"Deutsch", 30000},
                                                {"Espa\u00f1ol", 40000},
                                                {"Italiano", 50000},
                                                {"Portugu\u00eas", 60000},
                                                {"Hebrew", 5000}}};

// Raw temperatures of the delta fields are stored minus this (so in 0.5 degree steps from 0).
constexpr int DeltaBase = 80;

// Hands the widget back with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class T>
T* Named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The minimum width is measured from a sample text in the box's own font, so it grows with the
// font instead of being a fixed number of pixels.
ValueBox* MakeValueBox(QWidget* parent, const QString& name) {
    auto* box = Named(new ValueBox(parent), name);
    box->LineEdit()->setMinimumWidth(box->LineEdit()->fontMetrics().horizontalAdvance(QStringLiteral("000.0 mSec")));
    return box;
}

// Decides which long-press row can be edited: row 1 for these two models, row 0 for the others.
bool IsDirectInputsModel(int model) { return model == ModelIndex::Quilla || model == ModelIndex::Terrax; }

// A list filled by a filler starts without a selection (a combo box would select its first item).
template <class Fill>
void FillWithoutSelection(QComboBox& box, Fill fill) {
    // Signals stay blocked until this function returns, so neither the filling nor the reset to -1
    // runs the list's change handler. A caller that needs the handler has to select an item
    // afterwards.
    const QSignalBlocker block(&box);
    fill();
    box.setCurrentIndex(-1);
}

// The item data of the selected item, or 0 without a selection.
int SelectedData(const QComboBox& box) {
    return box.currentIndex() < 0 ? 0 : box.currentData(Qt::UserRole).toInt();
}

// Shows an address: the first field, a line break and the second field, both without blanks at either
// end. A field may itself hold line breaks (the third and further lines).
void ShowAddress(QPlainTextEdit& box, const NameText& first, const NameText& second) {
    const std::string_view firstLine = TrimBlanks(first.Raw());
    const std::string_view secondLine = TrimBlanks(second.Raw());
    QString text = RawToQString(firstLine) + QStringLiteral("\r\n") + RawToQString(secondLine);
    // The second field may hold CR LF pairs of its own. Turning each pair into a single line feed
    // gives the box one kind of line break, which StoreAddress turns back.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ShowRawLines(box, text, {std::string(firstLine), std::string(secondLine)});
}

// Stores an address box. Left as shown, it gives back both fields as shown. A typed address is split at
// its first line break: the first line goes to the first field, the rest (further line breaks included)
// to the second; each is cut at the field's width.
void StoreAddress(const QPlainTextEdit& box, NameText& first, NameText& second) {
    // An untouched box skips the splitting below, which could not restore every pair of fields: a
    // first field that itself held a line break would be cut at that break. The size must be 2
    // because ShowAddress hands over exactly two raw texts.
    if (const auto shown = UntouchedRawLines(box); shown && shown->size() == 2) {
        first.Assign((*shown)[0]);
        second.Assign((*shown)[1]);
        return;
    }
    QString text = PlainTextOf(box);
    // The breaks are first reduced to line feeds and then expanded. Expanding directly would turn
    // an existing CR LF into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::string raw = QStringToRaw(text);
    const std::size_t cr = raw.find('\r');
    if (cr == std::string::npos) {
        first.Assign(raw);
        second.Clear();
    } else {
        // For "Main St", CR LF, "Town" the CR is at position 7: the first field gets the 7
        // characters before it and the second starts at 9, behind the pair. The length test below
        // keeps substr from throwing when fewer than two characters are left from the CR on.
        first.Assign(std::string_view(raw).substr(0, cr));
        second.Assign(cr + 2 <= raw.size() ? std::string_view(raw).substr(cr + 2) : std::string_view());
    }
}

// Keeps the low eight bits without any check: 256 becomes 0 and -1 becomes 255. The limits of the
// value boxes therefore have to keep the numbers within a byte.
Byte ToByte(int v) { return static_cast<Byte>(v & 0xFF); }

}  // namespace

FrmOptions::FrmOptions(const ShellDialogContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FrmOptions"));
    setModal(true);

    tabOption_ = Named(new QTabWidget(this), QStringLiteral("TabOption"));
    cmdOk_ = Named(new QPushButton(this), QStringLiteral("cmdOk"));
    cmdCancel_ = Named(new QPushButton(this), QStringLiteral("cmdCancel"));
    cmdOk_->setDefault(true);

    BuildSystemTab();
    BuildOptionTab();
    BuildSensorTab();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabOption_);
    layout->addLayout(buttons);

    connect(cmdOk_, &QPushButton::clicked, this, &FrmOptions::CmdOkClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &FrmOptions::reject);

    // Loading comes before the long-press boxes are connected, so showing their values does not
    // start the rule; FormLoad runs it once itself. The kind lists are connected already while the
    // tabs are built, because loading relies on their handlers to fill the element lists.
    FormLoad();

    // Changes after loading: the long-press rule and the kind lists.
    for (int row = 0; row < 2; ++row)
        connect(txtLongPress_[static_cast<std::size_t>(row)], &ValueBox::ValueChanged, this,
                [this, row] { LongPressChanged(row); });
}

void FrmOptions::BuildSystemTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    // Index 0 is the site and index 1 the installer, as loading and OK use them; the object names
    // count from 1.
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const QString suffix = QStringLiteral("_%1").arg(i + 1);
        fraUser_[n] = Named(new QGroupBox(tab), QStringLiteral("FraUser") + suffix);
        lblName_[n] = Named(new QLabel(fraUser_[n]), QStringLiteral("LblName") + suffix);
        txtName_[n] = Named(new QLineEdit(fraUser_[n]), QStringLiteral("TxtName") + suffix);
        txtName_[n]->setValidator(new RawTextValidator(txtName_[n]));
        lblAddress_[n] = Named(new QLabel(fraUser_[n]), QStringLiteral("LblAddress") + suffix);
        txtAddress_[n] = Named(new QPlainTextEdit(fraUser_[n]), QStringLiteral("TxtAddress") + suffix);
        // The Tab key moves on to the next field instead of putting a tab character into the
        // address.
        txtAddress_[n]->setTabChangesFocus(true);
        txtAddress_[n]->setFixedHeight(txtAddress_[n]->fontMetrics().lineSpacing() * 4);
        RefuseUnfitText(*txtAddress_[n]);
        auto* grid = new QGridLayout(fraUser_[n]);
        grid->addWidget(lblName_[n], 0, 0);
        grid->addWidget(txtName_[n], 0, 1);
        grid->addWidget(lblAddress_[n], 1, 0, Qt::AlignTop);
        grid->addWidget(txtAddress_[n], 1, 1);
        layout->addWidget(fraUser_[n]);
    }
    fraSystem_ = Named(new QGroupBox(tab), QStringLiteral("FraSystem"));
    modelGroup_ = new QButtonGroup(this);
    auto* models = new QHBoxLayout(fraSystem_);
    for (int model : ModelButtons) {
        auto* button = Named(new QRadioButton(fraSystem_), QStringLiteral("OptSystem_%1").arg(model));
        // The button's id in the group is the model index itself, so the id that a toggle reports
        // can be used as the selected model without a table.
        modelGroup_->addButton(button, model);
        optSystem_[model] = button;
        models->addWidget(button);
    }
    models->addStretch(1);
    connect(modelGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A change of button reports two toggles, one for the button that goes off. Without this
        // test that one could overwrite the new choice.
        if (checked) OptSystemClick(id);
    });
    layout->addWidget(fraSystem_);
    layout->addStretch(1);
    tabOption_->addTab(tab, QString());
}

void FrmOptions::BuildOptionTab() {
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);

    fraSpecial_ = Named(new QGroupBox(tab), QStringLiteral("FraSpecial"));
    auto* special = new QGridLayout(fraSpecial_);
    lblDelay_ = Named(new QLabel(fraSpecial_), QStringLiteral("LblDelay"));
    txtDelay_ = MakeValueBox(fraSpecial_, QStringLiteral("TxtDelay"));
    // Runs before the box's own check when the field is left, and before a spin step.
    txtDelay_->LineEdit()->installEventFilter(this);
    connect(txtDelay_->UpButton(), &QToolButton::pressed, this, &FrmOptions::ClampTypedDelay);
    connect(txtDelay_->DownButton(), &QToolButton::pressed, this, &FrmOptions::ClampTypedDelay);
    special->addWidget(lblDelay_, 0, 0);
    special->addWidget(txtDelay_, 0, 1);
    // Row 0 is the long-press time of the bus interfaces and row 1 that of the direct inputs.
    // FormLoad decides from the model which of them can be edited.
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<std::size_t>(i);
        lblLongPress_[n] = Named(new QLabel(fraSpecial_), QStringLiteral("LblLongPress_%1").arg(i));
        txtLongPress_[n] = MakeValueBox(fraSpecial_, QStringLiteral("TxtLongPress_%1").arg(i));
        special->addWidget(lblLongPress_[n], 1 + i, 0);
        special->addWidget(txtLongPress_[n], 1 + i, 1);
    }
    layout->addWidget(fraSpecial_, 0, 0);

    fraSocial_ = Named(new QGroupBox(tab), QStringLiteral("FraSocial"));
    auto* social = new QGridLayout(fraSocial_);
    lblActieDelay_ = Named(new QLabel(fraSocial_), QStringLiteral("LblActieDelay"));
    txtActieDelay_ = MakeValueBox(fraSocial_, QStringLiteral("TxtActieDelay"));
    social->addWidget(lblActieDelay_, 0, 0);
    social->addWidget(txtActieDelay_, 0, 1);
    lblService_ = Named(new QLabel(fraSocial_), QStringLiteral("LblService"));
    cboService_ = Named(new QComboBox(fraSocial_), QStringLiteral("CboService"));
    cboServiceLd_ = Named(new QComboBox(fraSocial_), QStringLiteral("CboServiceLd"));
    cmdNewService_ = Named(new QPushButton(fraSocial_), QStringLiteral("CmdNewService"));
    cmdEditService_ = Named(new QPushButton(fraSocial_), QStringLiteral("CmdEditService"));
    lblStart_ = Named(new QLabel(fraSocial_), QStringLiteral("LblStart"));
    cboStartFnc_ = Named(new QComboBox(fraSocial_), QStringLiteral("CboStartFnc"));
    cboStartLd_ = Named(new QComboBox(fraSocial_), QStringLiteral("CboStartLd"));
    cmdNewStart_ = Named(new QPushButton(fraSocial_), QStringLiteral("CmdNewStart"));
    cmdEditStart_ = Named(new QPushButton(fraSocial_), QStringLiteral("CmdEditStart"));
    for (QComboBox* box : {cboServiceLd_, cboStartLd_}) FitNamesList(*box, 24);
    social->addWidget(lblService_, 1, 0, 1, 2);
    social->addWidget(cboService_, 2, 0);
    social->addWidget(cboServiceLd_, 2, 1);
    social->addWidget(cmdNewService_, 2, 2);
    social->addWidget(cmdEditService_, 2, 3);
    social->addWidget(lblStart_, 3, 0, 1, 2);
    social->addWidget(cboStartFnc_, 4, 0);
    social->addWidget(cboStartLd_, 4, 1);
    social->addWidget(cmdNewStart_, 4, 2);
    social->addWidget(cmdEditStart_, 4, 3);
    layout->addWidget(fraSocial_, 1, 0, 1, 2);

    fraWorkdays_ = Named(new QGroupBox(tab), QStringLiteral("FraWorkdays"));
    auto* workdays = new QVBoxLayout(fraWorkdays_);
    // The box index is also the position in the stored Workdays array, for loading and for OK, so
    // the boxes cannot be reordered on their own.
    for (int i = 0; i < 7; ++i) {
        chkWorkday_[static_cast<std::size_t>(i)] = Named(new QCheckBox(fraWorkdays_), QStringLiteral("ChkWorkday_%1").arg(i));
        workdays->addWidget(chkWorkday_[static_cast<std::size_t>(i)]);
    }
    layout->addWidget(fraWorkdays_, 0, 1);

    fraLanguage_ = Named(new QGroupBox(tab), QStringLiteral("FraLanguage"));
    auto* language = new QVBoxLayout(fraLanguage_);
    cboTaal_ = Named(new QComboBox(fraLanguage_), QStringLiteral("CboTaal"));
    language->addWidget(cboTaal_);
    layout->addWidget(fraLanguage_, 2, 0);

    chkSummerAuto_ = Named(new QCheckBox(tab), QStringLiteral("ChkSummerAuto"));
    layout->addWidget(chkSummerAuto_, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);

    connect(cboService_, &QComboBox::currentIndexChanged, this, &FrmOptions::CboServiceChange);
    // activated also reports picking the item that is already selected, which currentIndexChanged
    // does not; that still counts as a choice of the user's. Picking another item raises both
    // signals, so the handler has to stand being run twice for one choice.
    connect(cboService_, &QComboBox::activated, this, &FrmOptions::CboServiceChange);
    connect(cboStartFnc_, &QComboBox::currentIndexChanged, this, &FrmOptions::CboStartFncChange);
    connect(cboStartFnc_, &QComboBox::activated, this, &FrmOptions::CboStartFncChange);
    // Both pairs of lists share the same two functions; a kind list must be passed together with
    // the element list that its own handler fills.
    connect(cmdNewService_, &QPushButton::clicked, this, [this] { NewElementOf(*cboService_, *cboServiceLd_); });
    connect(cmdEditService_, &QPushButton::clicked, this, [this] { EditElementOf(*cboService_, *cboServiceLd_); });
    connect(cmdNewStart_, &QPushButton::clicked, this, [this] { NewElementOf(*cboStartFnc_, *cboStartLd_); });
    connect(cmdEditStart_, &QPushButton::clicked, this, [this] { EditElementOf(*cboStartFnc_, *cboStartLd_); });

    tabOption_->addTab(tab, QString());
}

// Only creates and places the widgets. Value kinds, limits and list items are set in FormLoad, so
// the boxes mean nothing until that has run.
void FrmOptions::BuildSensorTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);

    fraTemp_ = Named(new QGroupBox(tab), QStringLiteral("FraTemp"));
    auto* temp = new QGridLayout(fraTemp_);
    lblHeat_ = Named(new QLabel(fraTemp_), QStringLiteral("LblHeat"));
    cmbHeat_ = Named(new QComboBox(fraTemp_), QStringLiteral("CmbHeat"));
    lblCool_ = Named(new QLabel(fraTemp_), QStringLiteral("LblCool"));
    cmbCool_ = Named(new QComboBox(fraTemp_), QStringLiteral("CmbCool"));
    lblDeltaWarmCool_ = Named(new QLabel(fraTemp_), QStringLiteral("LblDeltaWarmCool"));
    txtDeltaWarmCool_ = MakeValueBox(fraTemp_, QStringLiteral("TxtDeltaWarmCool"));
    lblFreeze_ = Named(new QLabel(fraTemp_), QStringLiteral("LblFreeze"));
    txtFreeze_ = MakeValueBox(fraTemp_, QStringLiteral("TxtFreeze"));
    temp->addWidget(lblHeat_, 0, 0);
    temp->addWidget(cmbHeat_, 0, 1);
    temp->addWidget(lblCool_, 1, 0);
    temp->addWidget(cmbCool_, 1, 1);
    temp->addWidget(lblDeltaWarmCool_, 2, 0);
    temp->addWidget(txtDeltaWarmCool_, 2, 1);
    temp->addWidget(lblFreeze_, 3, 0);
    temp->addWidget(txtFreeze_, 3, 1);
    layout->addWidget(fraTemp_);

    fraAnalog_ = Named(new QGroupBox(tab), QStringLiteral("FraAnalog"));
    auto* analog = new QGridLayout(fraAnalog_);
    lblAnalog_ = Named(new QLabel(fraAnalog_), QStringLiteral("LblAnalog"));
    txtAnalog_ = MakeValueBox(fraAnalog_, QStringLiteral("TxtAnalog"));
    analog->addWidget(lblAnalog_, 0, 0);
    analog->addWidget(txtAnalog_, 0, 1);
    layout->addWidget(fraAnalog_);

    fraOther_ = Named(new QGroupBox(tab), QStringLiteral("FraOther"));
    auto* other = new QGridLayout(fraOther_);
    lblLight_ = Named(new QLabel(fraOther_), QStringLiteral("LblLight"));
    txtLight_ = MakeValueBox(fraOther_, QStringLiteral("TxtLight"));
    lblHum_ = Named(new QLabel(fraOther_), QStringLiteral("LblHum"));
    txtHum_ = MakeValueBox(fraOther_, QStringLiteral("TxtHum"));
    other->addWidget(lblLight_, 0, 0);
    other->addWidget(txtLight_, 0, 1);
    other->addWidget(lblHum_, 1, 0);
    other->addWidget(txtHum_, 1, 1);
    layout->addWidget(fraOther_);
    layout->addStretch(1);

    tabOption_->addTab(tab, QString());
}

// Returns null for a model that has no button, so the result has to be tested before use.
QRadioButton* FrmOptions::ModelButton(int model) const {
    const auto it = optSystem_.find(model);
    return it == optSystem_.end() ? nullptr : it->second;
}

// Brings captions and stored values into the fields. Without an installation only the captions are
// set, and OK then just closes the dialog. The order counts: directInputsRow_ is set before the
// long-press rule runs, a kind is selected before its element, and the two chosen flags are
// cleared last because the selections above set them.
void FrmOptions::FormLoad() {
    ApplyLanguage(*this, 0);
    if (!ctx_.Inst) return;
    const Installation& inst = *ctx_.Inst;
    const SystemSettingsRec& ss = inst.SystemSettings;

    // Site and installer.
    ShowRawText(*txtName_[0], TrimBlanks(ss.SiteName.Raw()));
    ShowAddress(*txtAddress_[0], ss.SiteAddress1, ss.SiteAddress2);
    ShowRawText(*txtName_[1], TrimBlanks(ss.InstallerName.Raw()));
    ShowAddress(*txtAddress_[1], ss.InstallerAddress1, ss.InstallerAddress2);

    // The model: the button of the installation's model (none for a model without a button).
    SelectModelButton(inst.CentralModel);

    // Language.
    FillWithoutSelection(*cboTaal_, [this] {
        cboTaal_->clear();
        for (const Language& l : Languages) cboTaal_->addItem(QString::fromUtf8(l.Name), l.Offset);
    });
    // findData gives -1 for an offset that is not in the list. That leaves the list without a
    // selection, and OK then keeps the stored language.
    cboTaal_->setCurrentIndex(cboTaal_->findData(static_cast<int>(ss.LanguageOffset), Qt::UserRole));

    // Relays delay: a stored value above 200 ms opens as 200 ms; typed and spun values lie in 25..500 ms.
    txtDelay_->SetValueKind(ValueKindTime2ms, 0, 200);
    txtDelay_->ShowValueInLimits(ss.RelayDelay);
    // The limits change only after the value is shown. Set earlier, they would let a stored 300 ms
    // open as 300 ms instead of 200 ms.
    txtDelay_->SetValueKind(ValueKindTime2ms, 25, 500);

    // Long press: both rows show the stored time within the rule's limits (1 s to 10 s), where the rule
    // that showing runs would bring it; which row edits it depends on the model.
    directInputsRow_ = IsDirectInputsModel(inst.CentralModel);
    for (ValueBox* box : txtLongPress_) {
        box->SetValueKind(ValueKindHalfSeconds, 1, 10);
        box->ShowValueInLimits(ss.LongPress);
    }
    txtLongPress_[0]->SetSpinLimits(1.5, 3, 3);  // the bus interfaces know only 1.5 s and 3 s
    txtLongPress_[1]->SetSpinLimits(1, 5);
    // With direct inputs, row 1 is the entry field and row 0 stays visible but disabled, because
    // its content is then worked out from row 1. For the other models row 1 disappears and row 0
    // is edited.
    lblLongPress_[1]->setVisible(directInputsRow_);
    txtLongPress_[1]->setVisible(directInputsRow_);
    txtLongPress_[0]->setEnabled(!directInputsRow_);
    // Runs the rule by hand on the editable row, since the signals are not connected yet. With
    // direct inputs this is also what fills the bus row with the time that OK will read.
    LongPressChanged(directInputsRow_ ? 1 : 0);

    // Start function.
    {
        ComboBoxList kinds(*cboStartFnc_);
        FillWithoutSelection(*cboStartFnc_, [&] { FillKindLists(KindListContextSystemOptions, &kinds); });
        // Signals are live again here, so this selection runs CboStartFncChange, which fills the
        // element list. Only after that can the stored number be found in it, so kind and number
        // cannot be swapped.
        SelectListItemByData(kinds, ss.StartKind, 255);
        ComboBoxList elements(*cboStartLd_);
        SelectListItemByData(elements, ss.StartNumber, 255);
    }

    // No-action timer and alarm.
    txtActieDelay_->SetValueKind(ValueKindQuarterHours, 0, 250);
    txtActieDelay_->ShowValueInLimits(inst.NoActionTimer.Delay);
    // Forgets the remembered kind before the lists are set. If it equalled the stored kind,
    // CboServiceChange would return early and leave the element list unfilled.
    lastServiceKind_ = 255;
    {
        ComboBoxList kinds(*cboService_);
        FillWithoutSelection(*cboService_, [&] { FillKindLists(KindListContextSystemOptions, &kinds); });
        SelectListItemByData(kinds, inst.NoActionTimer.ServiceKind, 255);
        ComboBoxList elements(*cboServiceLd_);
        SelectListItemByData(elements, inst.NoActionTimer.ServiceNumber, 255);
    }

    for (std::size_t i = 0; i < chkWorkday_.size(); ++i) chkWorkday_[i]->setChecked(ss.Workdays[i] != 0);
    chkSummerAuto_->setChecked(ss.SummerTimeAuto != 0);

    // Heating and cooling; a stored type without an item shows no selection.
    FillWithoutSelection(*cmbHeat_, [this] {
        cmbHeat_->clear();
        // The position in the list is the stored type: type 0 shows text 951 and type 2 shows text
        // 953. Adding or moving an item would therefore change the meaning of stored files.
        for (int id = 951; id <= 954; ++id) cmbHeat_->addItem(QString::fromStdString(GetText(id)));
    });
    FillWithoutSelection(*cmbCool_, [this] {
        cmbCool_->clear();
        cmbCool_->addItem(QString::fromStdString(GetText(955)));
    });
    if (ss.HeatingType < cmbHeat_->count()) cmbHeat_->setCurrentIndex(ss.HeatingType);
    if (ss.CoolingType < cmbCool_->count()) cmbCool_->setCurrentIndex(ss.CoolingType);

    // Temperatures and hystereses: brought into the opening limits, typed within the entry limits.
    txtDeltaWarmCool_->SetValueKind(ValueKindTemperature, 2, 10);
    // The base is added for showing and taken off again on OK: a stored 6 opens as raw 86 and is
    // stored as 86 - 80 = 6.
    txtDeltaWarmCool_->ShowValueInLimits(ss.HeatCoolDelta + DeltaBase);
    txtFreeze_->SetValueKind(ValueKindTemperature, 0, 50);
    txtFreeze_->ShowValueInLimits(ss.FrostTemperature);
    txtFreeze_->SetValueKind(ValueKindTemperature, 0, 20);
    txtAnalog_->SetValueKind(ValueKindTemperature, 2, 50);
    txtAnalog_->ShowValueInLimits(ss.AnalogDelta + DeltaBase);
    txtAnalog_->SetValueKind(ValueKindTemperature, 2, 20);
    txtHum_->SetValueKind(ValueKindPercent, 1, 25);
    txtHum_->ShowValueInLimits(ss.HumidityHysteresis);
    txtLight_->SetValueKind(ValueKindPercent, 1, 25);
    txtLight_->ShowValueInLimits(ss.LightHysteresis);

    tabOption_->setCurrentIndex(0);
    // Selecting the stored start function and no-action alarm was no choice of the installer's.
    startChosenIn_ = false;
    serviceChosenIn_ = false;
}

// Only remembers the choice. The installation's model changes on OK, and until then the long-press
// rows keep following the model that was loaded.
void FrmOptions::OptSystemClick(int index) { selectedModel_ = index; }

void FrmOptions::SelectModelButton(int model) {
    if (QRadioButton* button = ModelButton(model)) {
        // Checking a button raises the toggle that sets selectedModel_, but a button that is
        // already checked raises none, hence the assignment below.
        button->setChecked(true);
        selectedModel_ = model;  // also when the button was already checked
        return;
    }
    // A model without a button (BRAVOLT Educational): no button is shown as chosen and the selection stays
    // that model until the installer clicks a button.
    modelGroup_->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off
    // during this loop. The toggles it raises report checked as false and leave selectedModel_
    // alone.
    for (const auto& [id, button] : optSystem_) button->setChecked(false);
    modelGroup_->setExclusive(true);
    selectedModel_ = model;
}

void FrmOptions::LongPressChanged(int row) {
    // Validating and showing below can change a box and report a new value; the flag keeps that
    // from running the rule inside itself. A change in the row that is not the entry field for
    // this model is ignored.
    if (inLongPressRule_ || row != (directInputsRow_ ? 1 : 0)) return;
    inLongPressRule_ = true;
    ValueBox* box = txtLongPress_[static_cast<std::size_t>(row)];
    // Comes before the raw value is read, so that the rule below works on a time within the
    // limits.
    box->Validate();  // 1 s to 10 s
    const int raw = box->RawValue();
    constexpr int Short = 3;  // 1.5 s
    constexpr int Long = 6;   // 3 s
    if (!directInputsRow_) {
        // Raw values count half seconds, and a time in between goes to the nearer one: 4 (2 s)
        // becomes 3 (1.5 s), 5 (2.5 s) becomes 6 (3 s).
        if (raw != Short && raw != Long) box->ShowValue(raw <= 4 ? Short : Long);
    } else {
        // The bus row carries the time for OK and shows what the bus interfaces make of it.
        ValueBox* bus = txtLongPress_[0];
        // The tag keeps the exact time while the text shows the rounded one: 8 (4 s) in row 1 is
        // carried as 8, and the bus row displays 3 s.
        bus->SetTag(raw);
        bus->SetText(ValueDisplayText(ValueKindHalfSeconds, 0, raw <= 4 ? Short : Long));
    }
    inLongPressRule_ = false;
}

bool FrmOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtDelay_->LineEdit() && event->type() == QEvent::FocusOut) ClampTypedDelay();
    // The event is passed on and not consumed, so the line edit still handles losing the focus
    // after the delay was limited.
    return QDialog::eventFilter(watched, event);
}

// Pulls a typed delay above the maximum down to it: 750 becomes 500. A number that is too low, and
// text without a number, are left as typed for the box's own check.
void FrmOptions::ClampTypedDelay() {
    constexpr double HighestDelay = 500;  // ms
    if (txtDelay_->ShowsStoredValue()) return;
    const std::string number = NumericPart(txtDelay_->Text());
    if (number.empty()) return;
    char* end = nullptr;
    const double typed = std::strtod(number.c_str(), &end);
    // strtod returns 0 when it can read nothing; comparing end with the start tells that apart
    // from a typed 0.
    if (end != number.c_str() && typed > HighestDelay) txtDelay_->SetText("500");
}

void FrmOptions::ValidatePendingEntries() {
    ClampTypedDelay();
    for (ValueBox* box : findChildren<ValueBox*>()) {
        // Boxes that cannot be edited are skipped, such as the bus row with direct inputs, whose
        // rounded text differs from its raw value on purpose. isHidden is asked rather than
        // isVisible because boxes on a tab that is not in front are not visible, yet may hold a
        // pending entry.
        if (!box->isEnabled() || box->isHidden()) continue;
        const std::string shown = ValueDisplayText(box->Kind(), box->Subtype(), box->RawValue());
        // A box whose text still matches its raw value is not validated. A value that was opened
        // outside the narrower entry limits is thus not changed here just by pressing OK.
        if (box->Text() != shown) box->Validate();
    }
}

void FrmOptions::CboServiceChange() {
    serviceChosenIn_ = true;
    const int kind = SelectedData(*cboService_);
    // The same kind again leaves the element list and its selection alone, but the choice was
    // already noted above. This also absorbs the second signal of a single choice.
    if (kind == lastServiceKind_) return;
    if (ctx_.Inst) {
        ComboBoxList elements(*cboServiceLd_);
        FillWithoutSelection(*cboServiceLd_, [&] { FillElementList(*ctx_.Inst, elements, kind, 0, false); });
    }
    lastServiceKind_ = kind;
}

// Notes the choice and refills the element list for the selected kind. The refill drops the
// element selection, so code that wants an element selected has to do so after selecting the kind.
void FrmOptions::CboStartFncChange() {
    startChosenIn_ = true;
    const int kind = SelectedData(*cboStartFnc_);
    if (!ctx_.Inst) return;
    ComboBoxList elements(*cboStartLd_);
    FillWithoutSelection(*cboStartLd_, [&] { FillElementList(*ctx_.Inst, elements, kind, 0, false); });
}

void FrmOptions::NewElementOf(QComboBox& kindList, QComboBox& elementList) {
    if (!ctx_.Inst) return;
    ComboBoxList kinds(kindList);
    const int kind = ListItemDataLow(kinds);
    // "None" names no element kind: there is nothing to create.
    if (kind == ElementKind::None) {
        CurrentPrompter().Beep();
        return;
    }
    std::string name;
    const int index = NewElement(*ctx_.Inst, kind, name, this);
    // Both tests are needed: a negative index means that no element was made, and an index alone
    // does not prove that the element is there. In either case the lists stay as they were.
    if (index < 0 || !ElementExists(*ctx_.Inst, kind, index)) return;
    // Going through no selection makes the next line a real change, so the handler refills the
    // element list, now with the new element. For the alarm list this step also sets
    // lastServiceKind_ back to 0; otherwise the same kind would be skipped and the new element
    // would be missing.
    kinds.SetListIndex(-1);
    SelectListItemByData(kinds, kind, 255);
    ComboBoxList elements(elementList);
    SelectListItemByData(elements, index, 255);
}

void FrmOptions::EditElementOf(QComboBox& kindList, QComboBox& elementList) {
    if (!ctx_.Inst || elementList.currentIndex() < 0) return;
    ComboBoxList elements(elementList);
    // The data of an element item holds its kind in the high part and its number in the low part.
    // Both are read before the editor opens, because the refill afterwards drops the selection
    // they come from.
    const int kind = ListItemDataHigh(elements);
    const int number = ListItemDataLow(elements);
    EditElement(*ctx_.Inst, kind, number, this);
    ComboBoxList kinds(kindList);
    // Clearing and selecting the kind again refills the element list, so that a name changed in
    // the editor shows up; the same element is then selected again.
    kinds.SetListIndex(-1);
    SelectListItemByData(kinds, kind, 255);
    SelectListItemByData(elements, number, 255);
}

void FrmOptions::CmdOkClick() {
    if (!ctx_.Inst) {
        accept();
        return;
    }
    Installation& inst = *ctx_.Inst;
    SystemSettingsRec& ss = inst.SystemSettings;
    // A text typed without leaving its field yet counts as left.
    ValidatePendingEntries();

    // 1. Names and addresses.
    ss.SiteName.Assign(RawTextOf(*txtName_[0]));
    StoreAddress(*txtAddress_[0], ss.SiteAddress1, ss.SiteAddress2);
    ss.InstallerName.Assign(RawTextOf(*txtName_[1]));
    StoreAddress(*txtAddress_[1], ss.InstallerAddress1, ss.InstallerAddress2);

    // 2. The model question: a change to MAGNORA or BRAVOLT from a model other than MAGNORA keeps every
    // element, any other change may lose some.
    const int current = inst.CentralModel;
    if (selectedModel_ != current) {
        // Changing from TERRAX to BRAVOLT asks nothing, while MAGNORA to BRAVOLT and BRAVOLT to
        // QUILLA do. The question is put only for a change that is not safe, since the test below
        // stops at the first false part.
        const bool safeChange = current != ModelIndex::Magnora &&
                                (selectedModel_ == ModelIndex::Magnora || selectedModel_ == ModelIndex::Bravolt);
        if (!safeChange && AskDataLost() != BoxAnswer::Yes) {
            // Without a Yes the dialog stays open on the first tab, where the model buttons are,
            // with the old model selected again. The model, the language and the raw values are
            // then still unchanged.
            tabOption_->setCurrentIndex(0);
            SelectModelButton(current);
            if (QRadioButton* button = ModelButton(current)) button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }

    // 3. The model, on every OK.
    const int oldModel = current;
    SetModel(inst, selectedModel_);

    // 4. A file still carrying the old model's default name takes the new model's.
    if (CurrentFileName(ctx_) == MakeVozFileName(oldModel)) ChangeFileName(ctx_, MakeVozFileName(inst.CentralModel));

    // 5.
    if (ctx_.DrawScreenInfo) ctx_.DrawScreenInfo();

    // 6. Language.
    if (cboTaal_->currentIndex() >= 0) {
        // The offset goes to three places: the installation's settings, the program's own setting
        // and the texts in use now.
        const int offset = cboTaal_->currentData(Qt::UserRole).toInt();
        ss.LanguageOffset = offset;
        if (ctx_.App) ctx_.App->IniLanguage = offset;
        SetLanguageOffset(offset);
    }

    // 7. The raw values.
    ss.RelayDelay = ToByte(txtDelay_->RawValue());
    // Row 0 is read for every model, because with direct inputs the long-press rule has put the
    // exact time of row 1 into it.
    ss.LongPress = ToByte(txtLongPress_[0]->RawValue());
    for (std::size_t i = 0; i < chkWorkday_.size(); ++i) ss.Workdays[i] = chkWorkday_[i]->isChecked() ? 1 : 0;
    ss.SummerTimeAuto = chkSummerAuto_->isChecked() ? 1 : 0;
    // A stored function that its list does not show stays until the installer chooses in its lists.
    StoreStartFunction(ss, {SelectedItemData(*cboStartLd_), startChosenIn_});
    StoreNoActionAlarm(inst.NoActionTimer, {SelectedItemData(*cboServiceLd_), serviceChosenIn_});
    inst.NoActionTimer.Delay = ToByte(txtActieDelay_->RawValue());
    // A stored type that the list does not offer stays as it was.
    if (cmbHeat_->currentIndex() >= 0) ss.HeatingType = ToByte(cmbHeat_->currentIndex());
    if (cmbCool_->currentIndex() >= 0) ss.CoolingType = ToByte(cmbCool_->currentIndex());
    ss.FrostTemperature = ToByte(txtFreeze_->RawValue());
    // The lower limit of the field keeps the raw value above the base. A raw 79 would give -1,
    // which ToByte turns into 255.
    ss.HeatCoolDelta = ToByte(txtDeltaWarmCool_->RawValue() - DeltaBase);
    ss.AnalogDelta = ToByte(txtAnalog_->RawValue() - DeltaBase);
    ss.HumidityHysteresis = ToByte(txtHum_->RawValue());
    ss.LightHysteresis = ToByte(txtLight_->RawValue());

    // 8, 9, 10.
    if (ctx_.VoorbladLayout) ctx_.VoorbladLayout();
    // An OK that gets this far marks the installation edited without comparing old and new values.
    MarkInstallationEdited(ctx_);
    accept();
}

}  // namespace zeb
