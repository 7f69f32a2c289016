#pragma once
// The block transfer protocol with the central unit: the waits, the connection (optional modem dialling and
// call-back, wake-up, identification, challenge), one block each way in acknowledged packets, and the two
// drivers that run whole transfers with their retries and the final error box.
//
// Everything runs on the caller's thread. The waits hand their time to SerialLine::Idle(), so a line that
// lives in a window keeps the window's events flowing; Cancel sets StopComm, which the waits test.
// Result codes are 0 or the string-table number of the error text (650..668).

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "centraltables/CentralTables.h"
#include "centraltables/CommBlocks.h"
#include "link/LinkSettings.h"
#include "link/SerialLine.h"

namespace zeb {

enum CommError : int {
    CommOk = 0,
    CommProblem = 650,         // "Communication problem"
    CommTooLong = 651,         // "Too long": output did not leave the port in time
    CommNoAnswer = 652,        // a handshake byte did not arrive in time
    CommNoOrOldCentral = 653,  // wrong answer word
    CommNoInit = 654,          // no acceptance byte
    CommWrongInit = 655,       // wrong acceptance byte
    CommNoTable = 656,         // no echo of a block header
    CommWrongTable = 657,      // wrong echo of a block header
    CommNoAck = 658,           // no acknowledgement, or a bad packet on receive
    CommWrongAck = 659,        // an acknowledgement other than 0xC0
    CommNoMessage = 660,       // no acknowledgement of the closing empty packet
    CommWrongMessage = 661,    // wrong acknowledgement of the closing empty packet
    CommNoEnding = 662,        // no answer to the end byte
    CommWrongEnding = 663,     // wrong answer to the end byte
    CommByteTimeout = 664,     // internal: WaitForByte ran out
    CommStopped = 665,         // "Stopped by user"
    CommWrongCentral = 666,    // another model code
    CommIncompatible = 667,    // another protocol version
    CommModemConnected = 668,  // "Modem connected?": a carrier wait ran out
    CommPortNotOpened = 909,   // the port could not be opened ("Select other communication port")
};

// Protocol bytes.
constexpr uint8_t HeaderSend = 0xA0;     // OR block: block follows from the program
constexpr uint8_t HeaderRequest = 0x80;  // OR block: request for a block from the central unit
constexpr uint8_t AckByte = 0xC0;
constexpr uint8_t NakByte = 0xE0;
constexpr uint8_t EndByte = 0x60;
constexpr int PacketMaxData = 15;

// Time limits (ms).
constexpr int BlockWatchdogMs = 50000;
// Limit of a wait for written bytes to leave the port when no block watchdog runs (connection, modem).
constexpr int DrainLimitMs = 10000;

// The packet that carries bytes [data, data + n) as packet number seq of a block: header, data, checksum.
std::string EncodePacket(int seq, const uint8_t* data, int n);

// Modem use of one transfer, as the transfer dialog shows it.
struct ModemOptions {
    bool UseModem = false;
    bool CallBack = false;
    std::string InitString;   // trimmed of blanks when used
    std::string PhoneNumber;  // trimmed of blanks when used
};

// What the owner of a transfer (the transfer dialog) is told.
struct TransferEvents {
    // Progress 0..100 and the label text ("Progress: 5%").
    std::function<void(int percent, const std::string& text)> Progress;
    // A transfer succeeded: the OK button becomes enabled before the result is returned.
    std::function<void()> EnableOk;
    // The last attempt of a send failed: the OK button's caption becomes "Retry".
    std::function<void()> OkBecomesRetry;
};

// The text of the final error box: "Communication problem:", a line feed, the text of code.
std::string CommErrorText(int code);

class TransferLink {
public:
    TransferLink(SerialLine& line, LinkSettings settings);

    // Set by the owner before a transfer.
    int CentralModel = 3;
    ModemOptions Modem;
    TransferEvents Events;
    // The user's stop request: set by Cancel (from the line's Idle or another thread).
    std::atomic<bool> StopComm{false};

    // --- waits ---
    // 0 after ms, or 665 as soon as StopComm is seen.
    int CommDelay(int ms);
    // 0 when at least one byte is waiting, 664 when ms passed without one. Does not look at StopComm.
    int WaitForByte(int ms);
    // 0 when every written byte has left the port; 651 when the block watchdog ran out (or, without one,
    // DrainLimitMs passed); 665 on a stop request.
    int WaitSendDone();
    // 0 when the carrier reached the wanted state within ms, 668 when not, 665 on a stop request.
    int WaitCarrier(bool present, int ms);

    // --- block watchdog ---
    void ArmWatchdog(int ms = BlockWatchdogMs);
    void DisarmWatchdog();
    bool WatchdogExpired();

    // --- protocol steps (the line must be open) ---
    int ConnectCentral();
    int SendTable(int block, const CommArea& area);
    int ReceiveTable(int block, CommBlock& target);

    // --- drivers: open the line, attempts, close the line; 0 for success, -1 for failure (shown) ---
    // Sends blocks 0..LastBlock except 18, or only block `block` (LastBlock becomes 1). At most 11 attempts.
    int SendInstallation(CommStore& store, int block = -1);
    // Receives into the receive areas (cleared first). At most 4 attempts. The store is prepared by
    // `prepare` (the caller's table builder); without one it is dimensioned to blocks 0..20.
    int ReceiveInstallation(CommStore& store, int block = -1,
                            const std::function<void(CommStore&)>& prepare = nullptr);

    // Programs the central unit's modem through the modem on this line: the call-back series (password and
    // call-back number, S-register, answer settings) or the plain series, each command confirmed by "OK".
    // Shows the outcome ("OK", or "Communication problem:" and the reason; "Select other communication
    // port" when the port fails). Returns 0 when every command was confirmed, else the code shown
    // (PortFailure for a port failure).
    int ProgramCentralModem(bool callBack, const std::string& callBackNumber);
    // The command lines of a series (each goes out followed by LF CR).
    std::vector<std::string> ModemCommands(bool callBack, const std::string& callBackNumber) const;

    // After a driver call: connection attempts made and the code of the last attempt (0 on success;
    // CommPortNotOpened when the port could not be opened, with no attempt made).
    int Attempts() const { return attempts_; }
    int LastCode() const { return lastCode_; }

    // Internal result of a step that met a port failure.
    static constexpr int PortFailure = -2;

private:
    int64_t Now() { return line_.Clock().NowMs(); }
    void Pause(int64_t deadline);
    bool WriteBytes(std::initializer_list<uint8_t> bytes);
    bool WriteText(const std::string& text);
    int ReadByteOr(int fallback);
    void ShowProgress(int percent);
    void ShowProgressRaw(int percent, const std::string& text);
    int ConnectAttempt(CommStore& store, int block, bool sending);
    // Opens the line and connects until the blocks went through, the user stopped, or `retries` more
    // attempts after the first failed; 0 on success, -1 otherwise. The line is closed again.
    int RunAttempts(CommStore& store, int block, bool sending, int retries);
    void FinalErrorBox(int code);

    SerialLine& line_;
    LinkSettings settings_;
    int64_t watchdogDeadline_ = -1;  // -1: not armed
    bool portFailed_ = false;
    int attempts_ = 0;
    int lastCode_ = 0;
    int64_t bytesDone_ = 0;   // bytes of the blocks already sent in this attempt
    int64_t bytesTotal_ = 0;  // bytes of the whole send (the progress bar's denominator)
    int lastBlock_ = 20;      // LastBlock while a block is received (the progress shares)
    int stepCode_ = 0;        // result last reported by a protocol step of this transfer
    int lastShownProgress_ = -1;
};


}  // namespace zeb
