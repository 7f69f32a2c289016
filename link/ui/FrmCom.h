#pragma once
// The transfer dialog: sends the installation to the central unit (OK), receives it back (Receive), keeps
// the transfer port and baud rate, the modem settings, and programs the central unit's modem.
//
// The transfer runs on the dialog's own thread; the line's waits serve the event loop, so Cancel, the
// close box and the progress display keep working while it runs. While a transfer or the modem
// programming runs, OK, Receive and both frames are disabled, and Cancel or closing the dialog asks the
// running operation to stop instead of closing.
//
// What the dialog changes: the port number (AppState), the baud rate (installation and AppState) at once
// when chosen; the modem settings when OK is pressed; the call-back number when the modem is programmed;
// CentralUpToDate after a successful send; the whole installation after a successful receive (the
// opener is told through Received() and InstallationReceived(), and marks the installation modified).

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "link/SerialLine.h"
#include "model/Installation.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zeb {

class TransferLink;

// Makes the line of a transfer for port number portNumber at baudRate (the program's serial port;
// tests put a simulated line here).
using TransferLineFactory = std::function<std::unique_ptr<SerialLine>(int portNumber, long baudRate)>;

// The program's line: the port as the settings file maps it, on a QSerialPort.
std::unique_ptr<SerialLine> MakeProgramTransferLine(int portNumber, long baudRate);

class FrmCom : public QDialog {
    Q_OBJECT
public:
    FrmCom(Installation& inst, AppStateRec& app, bool& centralUpToDate, QWidget* parent = nullptr);
    ~FrmCom() override;

    // The mode text set by the opener before the dialog is shown ("TEST" from the on-line test, else
    // empty). The configuration program's dialog behaves the same in every mode.
    void SetMode(const QString& mode) { mode_ = mode; }
    QString Mode() const { return mode_; }

    // Where the lines of the transfers come from (default: MakeProgramTransferLine).
    void SetLineFactory(TransferLineFactory factory) { lineFactory_ = std::move(factory); }

    // The user's stop request of the running operation.
    bool StopComm() const;
    // True while a send, a receive or the modem programming runs.
    bool Busy() const { return busy_; }
    // A send completed during this opening.
    bool Sent() const { return sent_; }
    // A receive completed and replaced the installation during this opening.
    bool Received() const { return received_; }

    // The buttons' actions (also run by their clicks). A variant of the dialog (the clock tool's) runs
    // its own transfer on OK.
    virtual void cmdSendOK_Click();
    void CmdRcv_Click();
    void cmdSendCancel_Click();
    void CmdPrgModem_Click();

signals:
    // The received installation has replaced the open one (it is in no file yet).
    void InstallationReceived();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

public:
    void reject() override;

protected:
    void BuildControls();
    void Load();
    void SetCaptions();
    void CboPort_Change();
    void CboBaudrate_Change();
    void CboModem_Change();
    void ChkModem_Change();
    void ChkCallBack_Change();
    void SetBusy(bool busy);
    void RestoreIdle(QPushButton* defaultButton);
    void StoreModemFields();
    void ShowProgressText(int percent, const QString& text);
    std::unique_ptr<SerialLine> MakeLine();
    void PrepareLink(TransferLink& link);

    Installation& inst_;
    AppStateRec& app_;
    bool& centralUpToDate_;
    QString mode_;
    TransferLineFactory lineFactory_;
    TransferLink* link_ = nullptr;  // the running operation's link
    bool stopRequested_ = false;
    bool busy_ = false;
    bool sent_ = false;
    bool received_ = false;
    bool retry_ = false;  // the OK button reads "Retry"
    QString progressText_;  // the progress label's text while an operation runs

    QGroupBox* FraCom = nullptr;
    QComboBox* cboPort = nullptr;
    QComboBox* cboBaudrate = nullptr;
    QCheckBox* ChkModem = nullptr;
    QCheckBox* ChkTimeSet = nullptr;
    QGroupBox* FraModem = nullptr;
    QLabel* LblModem = nullptr;
    QComboBox* CboModem = nullptr;
    QLabel* LblInitString = nullptr;
    QLineEdit* TxtInitString = nullptr;
    QLabel* LblTelNr = nullptr;
    QLineEdit* TxttelNr = nullptr;
    QCheckBox* ChkCallBack = nullptr;
    QLabel* LblCallBack = nullptr;
    QLineEdit* TxtCallBack = nullptr;
    QPushButton* CmdPrgModem = nullptr;
    QProgressBar* PanProgress = nullptr;
    QLabel* lblProgress = nullptr;
    QPushButton* cmdSendOK = nullptr;
    QPushButton* CmdRcv = nullptr;
    QPushButton* cmdSendCancel = nullptr;
};

// What the transfer dialog did, for its opener.
struct TransferDialogResult {
    bool Sent = false;      // the installation was sent; CentralUpToDate is set
    bool Received = false;  // an installation was received and replaced the open one
};

// Shows the transfer dialog modally over parent with the given mode text and returns what it did.
TransferDialogResult ShowTransferDialog(QWidget* parent, Installation& inst, AppStateRec& app,
                                        bool& centralUpToDate, const QString& mode = QString());

}  // namespace zeb
