/*
 * Shows the transfer dialog, keeps its choices in the installation and program records, and runs a
 * send, a receive or the modem programming from a button click. BuildControls() creates and
 * connects the widgets, then Load() fills them with the change signals blocked and applies the
 * rules itself. A click marks the dialog busy, makes a line and a TransferLink on the stack, and
 * stays inside the link's driver call until the outcome is known. Cancel, Escape and the close box
 * meanwhile only leave a stop request, in link_ when there is one and in stopRequested_ before
 * that. A successful transfer closes the dialog, a failed one makes it usable again.
 */
#include "link/ui/FrmCom.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QValidator>
#include <QVBoxLayout>

#include "centraltables/CentralTables.h"
#include "link/FinishDownload.h"
#include "link/LinkSettings.h"
#include "link/Transfer.h"
#include "link/ui/QtSerialLine.h"
#include "model/CodePage.h"
#include "model/IniFile.h"
#include "model/Strings.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/WaitPointer.h"

namespace zeb {

namespace {

// The modem types (the same texts in every language) and the init strings of the first two.
const char* const ModemTypeNames[] = {"Baush Proxima Lite", "Standaard modem", "Specifieke modem"};
// Indexed by the same number as ModemTypeNames. That number is stored as ModemType, so a change of
// order would give stored installations another modem.
const char* const ModemInitStrings[] = {"AT&F%C0", "ATZ0"};
constexpr int PortCount = 8;
constexpr int BaudRates[] = {2400, 4800, 9600, 19200};
constexpr int ModemTextLength = 50;

std::string TrimBlanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

template <std::size_t N>
QString FieldText(const Text<N>& field) {
    return QString::fromStdString(RawToUtf8(TrimBlanks(field.Raw())));
}

std::string RawOf(const QString& text) { return Utf8ToRaw(text.toStdString()); }

QString Qs(const std::string& utf8) { return QString::fromStdString(utf8); }

// Accepts only text whose every character has a byte in the record's code page.
class RawTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Each character is judged on its own, so more typing cannot mend a text that does not fit.
    // That is why there is no Intermediate state, and the edit box refuses the keystroke.
    State validate(QString& input, int&) const override {
        return FitsRawText(input.toStdString()) ? Acceptable : Invalid;
    }
};

QLineEdit* ModemTextBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(ModemTextLength);
    // setValidator() does not take ownership; the box as parent deletes the validator.
    box->setValidator(new RawTextValidator(box));
    return box;
}

}  // namespace

std::unique_ptr<SerialLine> MakeProgramTransferLine(int portNumber, long baudRate) {
    // The settings are read from the file for each line made, so a change in them counts from the
    // next transfer on.
    IniFile ini;
    ini.Load(SettingsFilePath());
    // A port number outside the ports a machine can have gives a line that cannot be opened.
    if (portNumber < 1) return std::make_unique<QtSerialLine>(QString(), baudRate);
    return QtSerialLine::ForPort(portNumber, baudRate, ini);
}

FrmCom::FrmCom(Installation& inst, AppStateRec& app, bool& centralUpToDate, QWidget* parent)
    : QDialog(parent), inst_(inst), app_(app), centralUpToDate_(centralUpToDate),
      lineFactory_(MakeProgramTransferLine) {
    setObjectName("FrmCom");
    setModal(true);
    BuildControls();
    Load();
}

FrmCom::~FrmCom() = default;

void FrmCom::BuildControls() {
    auto* top = new QVBoxLayout(this);

    FraCom = new QGroupBox(this);
    FraCom->setObjectName("FraCom");
    auto* com = new QGridLayout(FraCom);
    cboPort = new QComboBox(FraCom);
    cboPort->setObjectName("cboPort");
    cboBaudrate = new QComboBox(FraCom);
    cboBaudrate->setObjectName("cboBaudrate");
    ChkModem = new QCheckBox(FraCom);
    ChkModem->setObjectName("ChkModem");
    ChkTimeSet = new QCheckBox(FraCom);
    ChkTimeSet->setObjectName("ChkTimeSet");
    ChkTimeSet->setVisible(false);  // used only by the clock-table tool's transfer
    com->addWidget(cboPort, 0, 0);
    com->addWidget(cboBaudrate, 0, 1);
    com->addWidget(ChkModem, 1, 0, 1, 2);
    com->addWidget(ChkTimeSet, 2, 0, 1, 2);
    top->addWidget(FraCom);

    FraModem = new QGroupBox(this);
    FraModem->setObjectName("FraModem");
    auto* modem = new QGridLayout(FraModem);
    LblModem = new QLabel(FraModem);
    LblModem->setObjectName("LblModem");
    CboModem = new QComboBox(FraModem);
    CboModem->setObjectName("CboModem");
    LblInitString = new QLabel(FraModem);
    LblInitString->setObjectName("LblInitString");
    TxtInitString = ModemTextBox(FraModem, "TxtInitString");
    LblTelNr = new QLabel(FraModem);
    LblTelNr->setObjectName("LblTelNr");
    TxttelNr = ModemTextBox(FraModem, "TxttelNr");
    ChkCallBack = new QCheckBox(FraModem);
    ChkCallBack->setObjectName("ChkCallBack");
    LblCallBack = new QLabel(FraModem);
    LblCallBack->setObjectName("LblCallBack");
    TxtCallBack = ModemTextBox(FraModem, "TxtCallBack");
    CmdPrgModem = new QPushButton(FraModem);
    CmdPrgModem->setObjectName("CmdPrgModem");
    // Without this the button would become the dialog's default as soon as it had the focus, and
    // Enter would program the modem.
    CmdPrgModem->setAutoDefault(false);
    LblModem->setBuddy(CboModem);
    LblInitString->setBuddy(TxtInitString);
    LblTelNr->setBuddy(TxttelNr);
    LblCallBack->setBuddy(TxtCallBack);
    modem->addWidget(LblModem, 0, 0);
    modem->addWidget(CboModem, 0, 1);
    modem->addWidget(LblInitString, 1, 0);
    modem->addWidget(TxtInitString, 1, 1);
    modem->addWidget(LblTelNr, 2, 0);
    modem->addWidget(TxttelNr, 2, 1);
    modem->addWidget(ChkCallBack, 3, 0, 1, 2);
    modem->addWidget(LblCallBack, 4, 0);
    modem->addWidget(TxtCallBack, 4, 1);
    modem->addWidget(CmdPrgModem, 5, 0, 1, 2);
    top->addWidget(FraModem);

    lblProgress = new QLabel(this);
    lblProgress->setObjectName("lblProgress");
    PanProgress = new QProgressBar(this);
    PanProgress->setObjectName("PanProgress");
    PanProgress->setRange(0, 100);
    PanProgress->setValue(0);
    PanProgress->setTextVisible(false);
    top->addWidget(lblProgress);
    top->addWidget(PanProgress);

    auto* buttons = new QHBoxLayout();
    cmdSendOK = new QPushButton(this);
    cmdSendOK->setObjectName("cmdSendOK");
    CmdRcv = new QPushButton(this);
    CmdRcv->setObjectName("CmdRcv");
    cmdSendCancel = new QPushButton(this);
    cmdSendCancel->setObjectName("cmdSendCancel");
    buttons->addWidget(cmdSendOK);
    buttons->addWidget(CmdRcv);
    buttons->addStretch(1);
    buttons->addWidget(cmdSendCancel);
    top->addLayout(buttons);
    cmdSendOK->setDefault(true);

    connect(cmdSendOK, &QPushButton::clicked, this, [this] { cmdSendOK_Click(); });
    connect(CmdRcv, &QPushButton::clicked, this, [this] { CmdRcv_Click(); });
    connect(cmdSendCancel, &QPushButton::clicked, this, [this] { cmdSendCancel_Click(); });
    connect(CmdPrgModem, &QPushButton::clicked, this, [this] { CmdPrgModem_Click(); });
    // These signals also fire when code changes a value, not only the user, which is why Load()
    // blocks them while it fills the controls.
    connect(cboPort, &QComboBox::currentIndexChanged, this, [this] { CboPort_Change(); });
    connect(cboBaudrate, &QComboBox::currentIndexChanged, this, [this] { CboBaudrate_Change(); });
    connect(CboModem, &QComboBox::currentIndexChanged, this, [this] { CboModem_Change(); });
    connect(ChkModem, &QCheckBox::toggled, this, [this] { ChkModem_Change(); });
    connect(ChkCallBack, &QCheckBox::toggled, this, [this] { ChkCallBack_Change(); });
}

void FrmCom::SetCaptions() {
    ApplyLanguage(*this);
    // Captions that the dialog's state has changed since it loaded stay as they are; the progress text
    // stays with the bar it describes, also once a transfer has ended.
    if (retry_) cmdSendOK->setText(Qs(GetText(38)));
    if (!progressText_.isEmpty()) lblProgress->setText(progressText_);
}

void FrmCom::Load() {
    SetCaptions();
    // The rules run where the loading says so, not on every item the lists are filled with.
    const QSignalBlocker blockPort(cboPort), blockBaud(cboBaudrate), blockModem(CboModem),
        blockUseModem(ChkModem), blockCallBack(ChkCallBack);

    // The port number travels as item data because the index differs from it: index 0 is port 1.
    for (int n = 1; n <= PortCount; ++n) cboPort->addItem("COM " + QString::number(n), n);
    for (int baud : BaudRates) cboBaudrate->addItem(QString::number(baud), baud);
    // A stored value that is not in the list gives index -1, and the change methods then find no
    // valid data and leave the record alone. A stored port 12 stays 12 and is still the one
    // MakeLine() uses.
    cboPort->setCurrentIndex(cboPort->findData(int(app_.ComPortNumber)));
    cboBaudrate->setCurrentIndex(cboBaudrate->findData(int(inst_.SystemSettings.BaudRate)));
    // Selecting stores the values again (the baud rate also becomes the program's baud rate).
    CboPort_Change();
    CboBaudrate_Change();

    for (const char* name : ModemTypeNames) CboModem->addItem(name);
    ChkModem->setChecked(inst_.ModemSettings.UseModem != 0);
    const int type = inst_.ModemSettings.ModemType;
    // A type beyond the list selects nothing, and StoreModemFields() then keeps the stored number.
    CboModem->setCurrentIndex(type < CboModem->count() ? type : -1);
    CboModem_Change();

    TxttelNr->setText(FieldText(inst_.ModemSettings.PhoneNumber));
    inst_.ModemSettings.PhoneNumber = TrimBlanks(inst_.ModemSettings.PhoneNumber.Raw());
    const std::string callBack = TrimBlanks(inst_.ModemSettings.CallBackNumber.Raw());
    // The call-back tick is derived from the number: it is set when the stored number is not
    // blank.
    if (!callBack.empty()) {
        ChkCallBack->setChecked(true);
        TxtCallBack->setText(Qs(RawToUtf8(callBack)));
    }
    ChkModem_Change();
    ChkCallBack_Change();

    // The size has to be settled first, since the centring below works with rect().
    adjustSize();
    if (QScreen* screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()))
        move(screen->availableGeometry().center() - rect().center());
}

void FrmCom::CboPort_Change() {
    const QVariant v = cboPort->currentData();
    if (v.isValid()) app_.ComPortNumber = static_cast<std::int16_t>(v.toInt());
}

void FrmCom::CboBaudrate_Change() {
    const QVariant v = cboBaudrate->currentData();
    if (!v.isValid()) return;
    inst_.SystemSettings.BaudRate = v.toInt();
    app_.IniBaudRate = v.toInt();
}

void FrmCom::CboModem_Change() {
    // Starts out locked, because types 0 and 1 bring a fixed string that is not to be edited. The
    // third type and an empty selection show the stored string, which is open for typing only
    // while the modem box is ticked.
    TxtInitString->setEnabled(false);
    const int type = CboModem->currentIndex();
    if (type == 0 || type == 1) {
        TxtInitString->setText(ModemInitStrings[type]);
        return;
    }
    TxtInitString->setText(FieldText(inst_.ModemSettings.InitString));
    inst_.ModemSettings.InitString = TrimBlanks(inst_.ModemSettings.InitString.Raw());
    if (ChkModem->isChecked()) TxtInitString->setEnabled(true);
}

void FrmCom::ChkModem_Change() {
    const bool on = ChkModem->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(LblModem), static_cast<QWidget*>(CboModem),
                       static_cast<QWidget*>(LblInitString), static_cast<QWidget*>(TxttelNr),
                       static_cast<QWidget*>(LblTelNr), static_cast<QWidget*>(ChkCallBack)})
        w->setEnabled(on);
    if (!on) TxtInitString->setEnabled(false);
    // TxtInitString is missing from the list above because its state depends on the modem type as
    // well; this call settles it.
    CboModem_Change();
}

void FrmCom::ChkCallBack_Change() {
    const bool on = ChkCallBack->isChecked();
    // Clearing the box makes the next StoreModemFields() store an empty number, so the tick is
    // also gone when the dialog is loaded again.
    if (!on) TxtCallBack->clear();
    TxtCallBack->setEnabled(on);
    LblCallBack->setEnabled(on);
}

// While a link exists its flag is the valid one; before and after, a request is held in
// stopRequested_.
bool FrmCom::StopComm() const { return link_ ? link_->StopComm.load() : stopRequested_; }

void FrmCom::SetBusy(bool busy) {
    busy_ = busy;
    cmdSendOK->setEnabled(!busy);
    CmdRcv->setEnabled(!busy);
    // Disabling the frames leaves each control's own enabled state alone, so the modem and
    // call-back rules still hold when the frames are enabled again. Cancel is not touched and
    // stays usable.
    FraCom->setEnabled(!busy);
    FraModem->setEnabled(!busy);
    if (busy) {
        cmdSendOK->setDefault(false);
        CmdRcv->setDefault(false);
        cmdSendCancel->setDefault(true);
    }
}

void FrmCom::RestoreIdle(QPushButton* defaultButton) {
    // The buttons must be enabled before one of them gets the focus, as a disabled widget does not
    // take it.
    SetBusy(false);
    cmdSendCancel->setDefault(false);
    if (defaultButton) {
        defaultButton->setDefault(true);
        defaultButton->setFocus();
    }
}

void FrmCom::StoreModemFields() {
    ModemSettingsRec& m = inst_.ModemSettings;
    m.UseModem = ChkModem->isChecked() ? 1 : 0;
    // Without a selection (a type this program does not know) the stored type stays.
    if (CboModem->currentIndex() >= 0) m.ModemType = static_cast<Byte>(CboModem->currentIndex());
    m.InitString = RawOf(TxtInitString->text());
    m.PhoneNumber = RawOf(TxttelNr->text());
    m.CallBackNumber = RawOf(TxtCallBack->text());
}

void FrmCom::ShowProgressText(int percent, const QString& text) {
    PanProgress->setValue(percent);
    progressText_ = text;
    lblProgress->setText(text);
}

std::unique_ptr<SerialLine> FrmCom::MakeLine() {
    return lineFactory_(app_.ComPortNumber, static_cast<long>(inst_.SystemSettings.BaudRate));
}

void FrmCom::PrepareLink(TransferLink& link) {
    link.CentralModel = inst_.CentralModel;
    // The modem settings as the dialog shows them, typed or stored (a send has just stored them).
    link.Modem.UseModem = ChkModem->isChecked();
    link.Modem.CallBack = ChkCallBack->isChecked();
    link.Modem.InitString = RawOf(TxtInitString->text());
    link.Modem.PhoneNumber = RawOf(TxttelNr->text());
    // The callbacks capture the dialog, which outlives the link: the link is a local of the click
    // method that runs it.
    link.Events.Progress = [this](int percent, const std::string& text) { ShowProgressText(percent, Qs(text)); };
    link.Events.EnableOk = [this] { cmdSendOK->setEnabled(true); };
    link.Events.OkBecomesRetry = [this] {
        retry_ = true;
        cmdSendOK->setText(Qs(GetText(38)));
    };
}

void FrmCom::cmdSendOK_Click() {
    // The enabled state alone is not enough. After a receive, EnableOk has already enabled this
    // button when CmdRcv_Click() serves events once more before FinishDownload(), and a click then
    // must not start a send.
    if (busy_) return;
    SetBusy(true);
    // Stored before BuildAllTables() reads the installation, so the tables are built from what the
    // dialog shows.
    StoreModemFields();
    stopRequested_ = false;
    ShowProgressText(0, Qs(GetText(674) + ": " + GetText(670)));

    WaitPointer building;
    // Lets the new text and the disabled controls be painted before the table building, which
    // serves no events here. A click on Cancel can also come in now, while there is no link yet.
    QCoreApplication::processEvents();
    auto store = std::make_unique<CommStore>();
    BuildAllTables(*store, inst_);
    building.Release();
    ShowProgressText(0, Qs(GetText(674) + ": 0%"));

    // The line is declared before the link that refers to it and stays until the driver call has
    // returned.
    std::unique_ptr<SerialLine> line = MakeLine();
    TransferLink link(*line, ReadLinkSettings());
    PrepareLink(link);
    // Carries over a stop that arrived before the link existed. The first wait that tests the flag
    // then ends the transfer, with CommStopped and no error box.
    link.StopComm = stopRequested_;
    link_ = &link;
    const int result = link.SendInstallation(*store);
    // Cleared before the line goes, so that Cancel and StopComm() no longer reach for a link whose
    // work is over.
    link_ = nullptr;
    line.reset();

    if (result == 0) {
        centralUpToDate_ = true;
        sent_ = true;
        // Cleared before accept(), because reject() and closeEvent() hold a busy dialog open.
        // RestoreIdle() is not needed for a dialog that closes.
        busy_ = false;
        accept();
        return;
    }
    // The driver has already told the user about a failure, so only the controls are restored,
    // with this button as the default for another try.
    RestoreIdle(cmdSendOK);
}

void FrmCom::CmdRcv_Click() {
    if (busy_) return;
    SetBusy(true);
    stopRequested_ = false;
    ShowProgressText(0, Qs(GetText(674) + ": " + GetText(670)));
    {
        WaitPointer busy;
        QCoreApplication::processEvents();
    }
    ShowProgressText(0, Qs(GetText(674) + ": 0%"));

    auto store = std::make_unique<CommStore>();
    std::unique_ptr<SerialLine> line = MakeLine();
    TransferLink link(*line, ReadLinkSettings());
    // The receive dials with what the dialog shows, typed or stored.
    PrepareLink(link);
    link.StopComm = stopRequested_;
    link_ = &link;
    // Building the tables gives the store its blocks before the driver clears their receive areas
    // and asks for the data.
    const int result =
        link.ReceiveInstallation(*store, -1, [this](CommStore& s) { BuildAllTables(s, inst_); });
    link_ = nullptr;
    line.reset();

    if (result != 0) {
        RestoreIdle(CmdRcv);
        return;
    }
    ShowProgressText(0, Qs(GetText(674) + ": " + GetText(670)));
    QCoreApplication::processEvents();
    // Reached only when the driver reported success, so a store filled halfway by a failed receive
    // is not taken over into the installation.
    FinishDownload(*store, inst_, app_);
    received_ = true;
    busy_ = false;
    emit InstallationReceived();
    accept();
}

void FrmCom::CmdPrgModem_Click() {
    if (busy_) return;
    // Nothing else may use the port while the modem is programmed.
    SetBusy(true);
    stopRequested_ = false;
    const std::string number = TrimBlanks(RawOf(TxtCallBack->text()));
    // The number is stored before the modem is programmed and stays stored when that fails.
    inst_.ModemSettings.CallBackNumber = number;

    std::unique_ptr<SerialLine> line = MakeLine();
    TransferLink link(*line, ReadLinkSettings());
    link_ = &link;
    // The result is not used because the method shows its own outcome. PrepareLink() is left out,
    // so no progress is reported to the dialog.
    link.ProgramCentralModem(ChkCallBack->isChecked(), number);
    link_ = nullptr;
    line.reset();
    RestoreIdle(nullptr);
    cmdSendOK->setDefault(true);
}

void FrmCom::cmdSendCancel_Click() {
    // Cancel has two meanings. An idle dialog closes; otherwise the click only sets the request
    // and returns, and the click method that runs the transfer ends later, when a wait has seen
    // the flag.
    if (!busy_ && cmdSendOK->isEnabled()) {
        QDialog::reject();
        return;
    }
    stopRequested_ = true;
    if (link_) link_->StopComm = true;
}

void FrmCom::reject() {
    // Escape and the close box: a running operation is asked to stop, the dialog stays.
    if (busy_ || !cmdSendOK->isEnabled()) {
        stopRequested_ = true;
        if (link_) link_->StopComm = true;
        return;
    }
    QDialog::reject();
}

void FrmCom::closeEvent(QCloseEvent* event) {
    if (busy_ || !cmdSendOK->isEnabled()) {
        stopRequested_ = true;
        if (link_) link_->StopComm = true;
        // An event that is not accepted keeps the window open, so the running click method does
        // not lose its dialog.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FrmCom::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) SetCaptions();
    QDialog::changeEvent(event);
}

bool FrmCom::event(QEvent* event) {
    // Activation sets the captions again; retry_ and progressText_ let the Retry caption and the
    // progress text survive this.
    if (event->type() == QEvent::WindowActivate) SetCaptions();
    return QDialog::event(event);
}

TransferDialogResult ShowTransferDialog(QWidget* parent, Installation& inst, AppStateRec& app,
                                        bool& centralUpToDate, const QString& mode) {
    FrmCom dialog(inst, app, centralUpToDate, parent);
    dialog.SetMode(mode);
    dialog.exec();
    // exec() returns once the dialog has closed, and the results are read while the object still
    // exists.
    return TransferDialogResult{dialog.Sent(), dialog.Received()};
}

}  // namespace zeb
