/*
 * Runs whole block transfers over a serial line and reports each step as 0, an error text number
 * or PortFailure. SendInstallation() and ReceiveInstallation() hand over to RunAttempts(), which
 * opens the line once and repeats ConnectAttempt() until it succeeds, the user stops or the
 * retries are used up. An attempt connects, moves the blocks one after the other and exchanges the
 * end byte. Its steps share the line, the stop flag, the watchdog deadline and the progress
 * counters, and a failed step ends the attempt, so the next one begins again with the first block.
 */
#include "link/Transfer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "model/MessageBoxes.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ValueKinds.h"

namespace zeb {

namespace {

constexpr int SliceMs = 20;  // longest hand-over to Idle() between two looks at the stop request

std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// A modem text as it goes on the line: trimmed, control characters left out, so a text from a file can
// never add a command of its own.
std::string ModemText(const std::string& s) {
    std::string out;
    // Trimming comes before the filter, so a blank behind a leading tab stays in the text. The
    // cast keeps bytes from 0x80 up, which would be negative where char is signed and would fail
    // the test against 0x20.
    for (char c : Trimmed(s))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

// Nearest whole number, halves to the even neighbour.
int Rounded(double v) { return static_cast<int>(RoundHalfEven(v)); }

}  // namespace

int64_t SteadyLinkClock::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The header holds seq modulo 16 in its high half and the count in its low half, so n must lie in
// 0..15. The checksum is the low byte of the sum of header and data. Packet 2 with the bytes 0x10
// and 0xFF becomes 0x22 0x10 0xFF 0x31, as the sum is 0x131.
std::string EncodePacket(int seq, const uint8_t* data, int n) {
    std::string p;
    const uint8_t header = static_cast<uint8_t>(((seq & 15) << 4) | (n & 15));
    p += static_cast<char>(header);
    unsigned sum = header;
    for (int i = 0; i < n; ++i) {
        p += static_cast<char>(data[i]);
        sum += data[i];
    }
    p += static_cast<char>(sum & 0xFF);
    return p;
}

std::string CommErrorText(int code) { return GetText(650) + ":" + "\n" + GetText(code); }

// The link keeps a reference to the line, so the line must outlive it.
TransferLink::TransferLink(SerialLine& line, LinkSettings settings) : line_(line), settings_(std::move(settings)) {}

// ---------------------------------------------------------------------------------------------------------
// Waits

void TransferLink::Pause(int64_t deadline) {
    const int64_t left = deadline - Now();
    // A 50 ms wait passes in slices of at most 20 ms, so the caller's loop tests its conditions
    // again in between. The lower bound of 1 covers a deadline that passed after the caller's own
    // check: Idle() then still gets a positive time.
    line_.Idle(static_cast<int>(std::clamp<int64_t>(left, 1, SliceMs)));
}

int TransferLink::CommDelay(int ms) {
    const int64_t deadline = Now() + ms;
    for (;;) {
        if (StopComm) return CommStopped;
        if (Now() >= deadline) return CommOk;
        Pause(deadline);
    }
}

int TransferLink::WaitForByte(int ms) {
    const int64_t deadline = Now() + ms;
    for (;;) {
        const int count = line_.InputCount();
        if (count < 0 || line_.Failed()) {
            portFailed_ = true;
            return PortFailure;
        }
        // A byte that is there counts, even when it came in the same moment as the time limit.
        if (count > 0) return CommOk;
        if (Now() >= deadline) return CommByteTimeout;
        Pause(deadline);
    }
}

int TransferLink::WaitSendDone() {
    const int64_t limit = Now() + DrainLimitMs;
    for (;;) {
        // An armed watchdog covers the whole block, so the waits of its packets add up against one
        // deadline and DrainLimitMs is left aside. The watchdog is tested before the stop request:
        // when both apply, the result is CommTooLong.
        if (WatchdogExpired()) return CommTooLong;
        if (StopComm) return CommStopped;
        const int count = line_.OutputCount();
        if (count < 0 || line_.Failed()) {
            portFailed_ = true;
            return PortFailure;
        }
        if (count == 0) return CommOk;
        if (watchdogDeadline_ < 0 && Now() >= limit) return CommTooLong;
        line_.Idle(2);
    }
}

int TransferLink::WaitCarrier(bool present, int ms) {
    const int64_t deadline = Now() + ms;
    for (;;) {
        if (StopComm) return CommStopped;
        if (line_.Failed()) {
            portFailed_ = true;
            return PortFailure;
        }
        if (line_.CarrierDetect() == present) return CommOk;
        if (Now() >= deadline) return CommModemConnected;
        Pause(deadline);
    }
}

void TransferLink::ArmWatchdog(int ms) { watchdogDeadline_ = Now() + ms; }
void TransferLink::DisarmWatchdog() { watchdogDeadline_ = -1; }
// The value -1 for "not armed" relies on a clock whose readings are not negative.
bool TransferLink::WatchdogExpired() { return watchdogDeadline_ >= 0 && Now() >= watchdogDeadline_; }

// ---------------------------------------------------------------------------------------------------------
// Line helpers

bool TransferLink::WriteText(const std::string& text) {
    if (!line_.Write(text)) {
        portFailed_ = true;
        return false;
    }
    return true;
}

bool TransferLink::WriteBytes(std::initializer_list<uint8_t> bytes) {
    return WriteText(std::string(bytes.begin(), bytes.end()));
}

int TransferLink::ReadByteOr(int fallback) {
    const int b = line_.ReadByte();
    // Callers pass -1 where a missing byte must not match any protocol byte, and 0 where the value
    // is collected and judged later.
    return b < 0 ? fallback : b;
}

void TransferLink::ShowProgressRaw(int percent, const std::string& text) {
    lastShownProgress_ = percent;
    if (Events.Progress) Events.Progress(percent, text);
}

void TransferLink::ShowProgress(int percent) {
    percent = std::clamp(percent, 0, 100);
    ShowProgressRaw(percent, GetText(674) + ": " + std::to_string(percent) + "%");
}

// Returns from the calling step when a write failed or a wait gave a non-zero result.
#define ZEB_WRITE(expr) \
    do {                \
        if (!(expr)) return PortFailure; \
    } while (0)
#define ZEB_RETURN_IF(expr)          \
    do {                             \
        const int r_ = (expr);       \
        if (r_ != CommOk) return r_; \
    } while (0)

// ---------------------------------------------------------------------------------------------------------
// Connection

int TransferLink::ConnectCentral() {
    const uint8_t model = ModelCode(CentralModel);
    const uint8_t version = ProtocolVersion;

    ShowProgress(0);
    // The result of the plain delays can be dropped in this method: a stop ends them early, and
    // the next WaitSendDone() sees the flag again and returns CommStopped.
    CommDelay(1000);
    line_.ClearBuffers();
    ShowProgress(1);

    // With a carrier already there nothing is dialled. The port stays open between attempts, so a
    // retry can go on over a call that is still up.
    if (Modem.UseModem && !line_.CarrierDetect()) {
        ZEB_WRITE(WriteText("\n\r"));
        CommDelay(100);
        ZEB_WRITE(WriteText(ModemText(Modem.InitString) + "\n\r"));
        ZEB_RETURN_IF(WaitSendDone());
        CommDelay(100);
        ZEB_WRITE(WriteText("ATDT" + ModemText(Modem.PhoneNumber) + "\n\r"));
        ZEB_RETURN_IF(WaitSendDone());
        ZEB_RETURN_IF(WaitCarrier(true, 50000));
    }
    CommDelay(1000);

    if (Modem.UseModem && Modem.CallBack) {
        ZEB_WRITE(WriteText(settings_.CallBackPassword + "\r"));
        // The carrier has to drop within 5 seconds and return within 50. Without the wait for the
        // drop, the second wait would be satisfied at once by the first call.
        ZEB_RETURN_IF(WaitCarrier(false, 5000));
        ZEB_RETURN_IF(WaitCarrier(true, 50000));
        CommDelay(1000);
    }

    // Wake-up.
    line_.ClearBuffers();
    // The explicit length of 2 is needed, because a plain C string would end at the zero byte.
    // Clearing the input just before drops the modem's replies, so they are not taken for the
    // answer word.
    ZEB_WRITE(WriteText(std::string("\xF0\x00", 2) + settings_.IdentWord));
    ZEB_RETURN_IF(WaitSendDone());
    ZEB_RETURN_IF(CommDelay(1000));
    ShowProgress(2);
    ZEB_WRITE(WriteText(std::string("\xF0\xFF", 2) + settings_.ReversedIdentWord()));
    ZEB_RETURN_IF(WaitSendDone());

    // Answer word.
    static constexpr int answerWaits[3] = {2000, 1500, 1500};
    std::string answer;
    for (int w : answerWaits) {
        const int r = WaitForByte(w);
        if (r == PortFailure) return r;
        if (r != CommOk) return CommNoAnswer;
        answer += static_cast<char>(ReadByteOr(0));
    }
    if (answer != settings_.AnswerWord) return CommNoOrOldCentral;

    ShowProgress(3);
    ZEB_WRITE(WriteBytes({0xF0, model, version}));
    ZEB_RETURN_IF(WaitSendDone());
    ShowProgress(4);

    // Identification reply: model echo twice, version, second version, unused, challenge.
    static constexpr int replyWaits[6] = {1500, 500, 1000, 500, 500, 100};
    uint8_t reply[6] = {};
    for (int i = 0; i < 6; ++i) {
        const int r = WaitForByte(replyWaits[i]);
        if (r == PortFailure) return r;
        if (r != CommOk) return CommNoAnswer;
        reply[i] = static_cast<uint8_t>(ReadByteOr(0));
    }

    ZEB_WRITE(WriteBytes({ChallengeResponse(reply[5], settings_.ChallengeMask)}));
    ZEB_RETURN_IF(WaitSendDone());

    {
        const int r = WaitForByte(500);
        if (r == PortFailure) return r;
        if (r != CommOk) return CommNoInit;
    }
    const uint8_t accept = static_cast<uint8_t>(ReadByteOr(0));

    // Model and version are judged only after the acceptance byte was awaited. A unit of another
    // model that sends no such byte is therefore reported as CommNoInit, not as CommWrongCentral.
    if (reply[0] != model || reply[1] != model) return CommWrongCentral;
    if (reply[2] != version) return CommIncompatible;
    if (accept != settings_.AcceptByte) return CommWrongInit;
    return CommOk;
}

// ---------------------------------------------------------------------------------------------------------
// One block each way

int TransferLink::SendTable(int block, const CommArea& area) {
    CommDelay(100);
    // The block number shares the byte with the command and must fit into the low five bits. Block
    // 3 gives 0xA3 here and 0x83 in a request; a request for 32 would turn into 0xA0, the send
    // command.
    const uint8_t h = static_cast<uint8_t>(HeaderSend | block);
    int code = CommOk;
    // The header goes out at most twice and has to come back unchanged. The code of the last try
    // stands, so silence followed by a wrong echo gives CommWrongTable.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ZEB_WRITE(WriteBytes({h}));
        ZEB_RETURN_IF(WaitSendDone());
        const int r = WaitForByte(4800);
        if (r == PortFailure) return r;
        if (r != CommOk) {
            code = CommNoTable;
            continue;
        }
        if (ReadByteOr(-1) != h) {
            code = CommWrongTable;
            continue;
        }
        code = CommOk;
        break;
    }
    if (code != CommOk) {
        ZEB_WRITE(WriteBytes({EndByte}));
        return code;
    }

    const int len = std::clamp<int>(area.Len, 0, CommAreaSize);
    int i = 0, s = 0, lastN = 0;
    const double total = std::max<int64_t>(1, bytesTotal_);
    // The loop body runs at least once because an empty block still needs a packet: with len 0 it
    // sends header 0 and checksum 0, which ends the block.
    do {
        const int n = std::min(PacketMaxData, len - i);
        ZEB_WRITE(WriteText(EncodePacket(s, area.Data.data() + i, n)));
        i += n;
        lastN = n;
        ZEB_RETURN_IF(WaitSendDone());
        const int r = WaitForByte(800);
        if (r == PortFailure) return r;
        if (r != CommOk) return CommNoAck;
        if (ReadByteOr(-1) != AckByte) return CommWrongAck;
        ++s;
        // The blocks share 5 to 99 percent; RunAttempts() shows 100 after the end byte exchange.
        // With 200 bytes in total, 50 done and i at 15, 5 + 94 * 65 / 200 is 35.55 and shows as
        // 36.
        ShowProgress(Rounded(5 + 94.0 * static_cast<double>(bytesDone_ + i) / total));
    } while (i < len);

    // A packet of fewer than 15 bytes marks the end of a block, so a full last packet needs an
    // empty one behind it. 30 bytes go as 15, 15 and then 0x20 0x20: packet number 2 without data,
    // its checksum equal to the header. With 20 bytes the second packet holds 5 and nothing
    // follows.
    if (lastN == PacketMaxData) {
        const uint8_t empty = static_cast<uint8_t>((s & 15) * 16);
        ZEB_WRITE(WriteBytes({empty, empty}));
        ZEB_RETURN_IF(WaitSendDone());
        const int r = WaitForByte(800);
        if (r == PortFailure) return r;
        if (r != CommOk) return CommNoMessage;
        if (ReadByteOr(-1) != AckByte) return CommWrongMessage;
    }
    ShowProgress(Rounded(5 + 94.0 * static_cast<double>(bytesDone_ + len) / total));
    return CommOk;
}

int TransferLink::ReceiveTable(int block, CommBlock& target) {
    CommDelay(100);
    const uint8_t q = static_cast<uint8_t>(HeaderRequest | block);
    int code = CommOk;
    for (int attempt = 0; attempt < 2; ++attempt) {
        ZEB_WRITE(WriteBytes({q}));
        ZEB_RETURN_IF(WaitSendDone());
        const int r = WaitForByte(4800);
        if (r == PortFailure) return r;
        if (r != CommOk) {
            code = CommNoTable;
            continue;
        }
        ZEB_WRITE(WriteBytes({AckByte}));
        if (ReadByteOr(-1) != q) {
            code = CommWrongTable;
            continue;
        }
        code = CommOk;
        break;
    }
    if (code != CommOk) {
        ZEB_WRITE(WriteBytes({EndByte}));
        return code;
    }

    // Whatever an earlier, failed attempt left in this block is gone before the block comes again.
    target.RxArea.Data.fill(0);

    const int last = lastBlock_;
    // Blocks get equal shares of the bar, whatever their size. With last at 20, block 10 starts at
    // 50 and its cap is 54. A last of 1, which ConnectAttempt() sets for a single block, gives the
    // range 5 to 100 instead.
    double p = last == 1 ? 5.0 : Rounded(static_cast<double>(block) / (last + 1) * 94 + 5);
    const int cap = last == 1 ? 100 : Rounded(static_cast<double>(block + 1) / (last + 1) * 94 + 5);
    int k = 0;
    uint8_t packet[PacketMaxData];
    for (;;) {
        int r = WaitForByte(800);
        if (r == PortFailure) return r;
        if (r != CommOk) return CommNoAck;
        const uint8_t header = static_cast<uint8_t>(ReadByteOr(0));
        const int n = header & 15;
        unsigned sum = header;
        for (int j = 0; j < n; ++j) {
            r = WaitForByte(800);
            if (r == PortFailure) return r;
            if (r != CommOk) return CommNoAck;
            packet[j] = static_cast<uint8_t>(ReadByteOr(0));
            sum += packet[j];
            // The block's length is not known beforehand, so the bar creeps by a quarter percent
            // per byte and is not moved once p reaches cap.
            p += 0.25;
            const int shown = Rounded(p);
            if (p < cap && shown != lastShownProgress_) ShowProgress(shown);
        }
        r = WaitForByte(800);
        if (r == PortFailure) return r;
        if (r != CommOk) return CommNoAck;
        const uint8_t checksum = static_cast<uint8_t>(ReadByteOr(0));
        // A bad checksum ends the whole attempt: the packet is refused but not awaited again, and
        // a retry starts with a new connection.
        if (checksum != (sum & 0xFF)) {
            ZEB_WRITE(WriteBytes({NakByte}));
            return CommNoAck;
        }
        // A block that would run past the receive area is refused whole.
        if (k + n > CommAreaSize) return CommProblem;
        std::copy(packet, packet + n, target.RxArea.Data.begin() + k);
        k += n;
        ZEB_WRITE(WriteBytes({AckByte}));
        if (n != PacketMaxData) {
            if (last != 1) ShowProgress(cap);
            return CommOk;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Drivers

void TransferLink::FinalErrorBox(int code) {
    for (int i = 0; i < 5; ++i) {
        CurrentPrompter().Beep();
        CommDelay(100);
    }
    BoxRequest box;
    box.Title = BoxTitle;
    box.Text = CommErrorText(code);
    box.Icon = BoxIcon::Critical;
    box.Buttons = BoxButtons::Ok;
    CurrentPrompter().Show(box);
}

int TransferLink::ConnectAttempt(CommStore& store, int block, bool sending) {
    // Every step's own result is remembered: a port failure after it is reported with that code.
    auto step = [this](int r) {
        if (r != PortFailure) stepCode_ = r;
        return r;
    };
    int code = step(ConnectCentral());
    if (code != CommOk) return code;
    CurrentPrompter().Beep();
    ShowProgress(5);
    bytesDone_ = 0;

    // Read before the loop, which may set store.LastBlock to 1. For a single block the loop runs
    // once, with t at 0 and b holding the wanted number, and leaves by the break.
    const int last = store.LastBlock;
    for (int t = 0; t <= last; ++t) {
        ArmWatchdog();
        int b = t;
        if (block >= 0) {
            store.LastBlock = 1;
            b = block;
        } else if (t == ClockBlock) {
            continue;
        }
        // This check must come before b is used as an index into CommBlocks.
        if (!store.HasBlock(b)) return step(CommProblem);
        lastBlock_ = store.LastBlock;
        CommBlock& cb = store.CommBlocks[static_cast<size_t>(b)];
        code = step(sending ? SendTable(b, cb.TxArea) : ReceiveTable(b, cb));
        if (code != CommOk) return code;
        if (sending) bytesDone_ += std::max<int>(0, cb.TxArea.Len);
        if (block >= 0) break;
    }

    // The transfer counts only once the end byte is answered; silence here fails the attempt
    // although the blocks went through.
    ZEB_WRITE(WriteBytes({EndByte}));
    const int r = WaitForByte(800);
    if (r == PortFailure) return r;
    if (r != CommOk) return step(CommNoEnding);
    const int answer = ReadByteOr(-1);
    // The send insists on the end byte; the receive takes any answer.
    if (sending && answer != EndByte) return step(CommWrongEnding);
    return step(CommOk);
}

int TransferLink::RunAttempts(CommStore& store, int block, bool sending, int retries) {
    DisarmWatchdog();
    attempts_ = 0;
    lastCode_ = 0;
    portFailed_ = false;
    // The port is opened once for all attempts. When that fails there is no retry and no final
    // error box, only the request to select another port.
    if (!line_.Open()) {
        lastCode_ = CommPortNotOpened;
        MsgSelectOtherPort();
        return -1;
    }
    if (sending) bytesTotal_ = store.CommTotalBytes;
    int code = CommProblem;
    stepCode_ = CommProblem;
    int failures = 0;
    for (;;) {
        DisarmWatchdog();
        ++attempts_;
        const int r = ConnectAttempt(store, block, sending);
        // PortFailure has no text of its own, so the last code a step reported takes its place.
        // Right after a successful connection stepCode_ is CommOk, and a write that fails in the
        // first block is then reported as CommProblem.
        code = r == PortFailure ? (stepCode_ != CommOk ? stepCode_ : CommProblem) : r;
        lastCode_ = code;
        if (r == CommOk) {
            ShowProgress(100);
            DisarmWatchdog();
            line_.Close();
            if (Events.EnableOk) Events.EnableOk();
            return 0;
        }
        DisarmWatchdog();
        if (code == CommStopped) break;
        // The counter holds the failures before this one. With retries at 3, the fourth failure
        // finds 3 here and ends the loop.
        if (failures >= retries) {
            FinalErrorBox(code);
            // Only a failed send turns the dialog's OK into Retry.
            if (sending && Events.OkBecomesRetry) Events.OkBecomesRetry();
            break;
        }
        ++failures;
    }
    ShowProgress(0);
    line_.Close();
    return -1;
}

int TransferLink::SendInstallation(CommStore& store, int block) { return RunAttempts(store, block, true, 10); }

int TransferLink::ReceiveInstallation(CommStore& store, int block, const std::function<void(CommStore&)>& prepare) {
    // The blocks must exist before their receive areas can be cleared, so this comes first.
    // Without prepare, a store that already has its blocks keeps them and its LastBlock.
    if (prepare) {
        prepare(store);
    } else if (static_cast<int>(store.CommBlocks.size()) < CommBlockCount) {
        store.Dimension();
        store.LastBlock = CommBlockCount - 1;
    }
    for (int t = 0; t <= store.LastBlock && store.HasBlock(t); ++t) store.CommBlocks[static_cast<size_t>(t)].RxArea.Clear();
    return RunAttempts(store, block, false, 3);
}

}  // namespace zeb
