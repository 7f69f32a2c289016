/*
 * Builds the commands of the live link and turns received bytes back into events. The command
 * functions check their arguments and return either a payload or a refusal code; EncodeLiveFrame
 * wraps a payload with start byte, length and checksum. In the other direction LiveReceiver
 * collects bytes into a frame, DecodeLiveFrame checks it and converts raw values to display
 * values, and FormatLiveEvent gives an event as text. The receiver keeps its state between calls,
 * so bytes must arrive in order, and Tick is what drops a frame that stalls.
 */
#include "link/LiveFrames.h"

#include <cmath>
#include <cstdio>

namespace zeb {

namespace {

LiveCommand Refuse(int result) {
    LiveCommand c;
    c.Result = result;
    return c;
}

LiveCommand Send(std::vector<int> payload) {
    LiveCommand c;
    c.Payload = std::move(payload);
    return c;
}

bool OnOffOrToggle(int state) { return state == 0 || state == 1 || state == 255; }

// For these kinds a report's value is reduced to 0 or 1; other kinds keep the raw byte.
bool IsStateReportOnOff(int kind) {
    return kind == 1 || kind == 3 || kind == 8 || kind == 9 || kind == 10 || kind == 15 || kind == 60;
}

// Rounds half away from zero to the given number of decimals, as a formatted decimal text read back does.
double RoundDecimals(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(x * scale) / scale;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeLiveFrame(const std::vector<int>& payload) {
    // The length byte holds the payload size plus 2, so 253 values are the most that fit in it
    // (255).
    if (payload.empty() || payload.size() > 253) return std::nullopt;
    for (int v : payload) {
        if (v < 0 || v > 255) return std::nullopt;
    }
    std::vector<std::uint8_t> frame;
    frame.reserve(payload.size() + 3);
    frame.push_back(LiveStx);
    // The length counts the start byte, itself and the payload, but not the checksum. Four values
    // give a length of 6 and a frame of seven bytes.
    frame.push_back(static_cast<std::uint8_t>(payload.size() + 2));
    unsigned sum = LiveStx + frame[1];
    for (int v : payload) {
        frame.push_back(static_cast<std::uint8_t>(v));
        sum += static_cast<unsigned>(v);
    }
    // The checksum is the low byte of the sum of everything before it, start byte and length
    // included.
    frame.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    return frame;
}

LiveCommand KeyPressCommand(int tp, int key) {
    if (tp < 0 || tp > LiveMaxInterface) return Refuse(LiveNumberOutOfRange);
    // The key travels in the place of the state, so a bad key is refused with the state's code.
    if (key < 1 || key > 8) return Refuse(LiveStateOutOfRange);
    return Send({LiveCommandSet, LiveKeySimulationKind, tp, key});
}

LiveCommand SetFunctionCommand(int fnc, int outp, int state) {
    // The kind fnc is not checked here; a value that does not fit a byte is caught by
    // EncodeLiveFrame.
    if (outp < 0 || outp > LiveMaxFunctionNumber) return Refuse(LiveNumberOutOfRange);
    if (state < 0 || state > 255) return Refuse(LiveStateOutOfRange);
    return Send({LiveCommandSet, fnc, outp, state});
}

LiveCommand SetDimmerCommand(int outp, int state) {
    if (outp < 1 || outp > LiveMaxDimmer) return Refuse(LiveNumberOutOfRange);
    // A level is a percentage or the special value 255; 101 to 254 are refused.
    if (!((state >= 0 && state <= 100) || state == 255)) return Refuse(LiveStateOutOfRange);
    return Send({LiveCommandSet, 2, outp, state});
}

LiveCommand SetRelayCommand(int outp, int state) {
    if (outp < 1 || outp > LiveMaxRelay) return Refuse(LiveNumberOutOfRange);
    if (!OnOffOrToggle(state)) return Refuse(LiveStateOutOfRange);
    return Send({LiveCommandSet, 1, outp, state});
}

LiveCommand SetLocalMoodCommand(int outp, int state) {
    // Moods count from 0, unlike relays and dimmers, which count from 1.
    if (outp < 0 || outp > LiveMaxLocalMood) return Refuse(LiveNumberOutOfRange);
    if (!OnOffOrToggle(state)) return Refuse(LiveStateOutOfRange);
    return Send({LiveCommandSet, 8, outp, state});
}

LiveCommand SetGeneralMoodCommand(int outp) {
    if (outp < 0 || outp > LiveMaxGeneralMood) return Refuse(LiveNumberOutOfRange);
    // The state is fixed at 255: a general mood takes no state from the caller, so only its number
    // can be refused.
    return Send({LiveCommandSet, 10, outp, 255});
}

LiveCommand SetTimedLocalMoodCommand(int outp, int state) {
    if (outp < 0 || outp > LiveMaxTimedLocalMood) return Refuse(LiveNumberOutOfRange);
    if (!OnOffOrToggle(state)) return Refuse(LiveStateOutOfRange);
    return Send({LiveCommandSet, 9, outp, state});
}

// The three queries check no range; a number that does not fit a byte fails later in
// EncodeLiveFrame.
LiveCommand GetRelayStateCommand(int outp) { return Send({LiveCommandQuery, 1, outp}); }
LiveCommand GetDimmerLevelCommand(int outp) { return Send({LiveCommandQuery, 2, outp}); }
LiveCommand GetFunctionStateCommand(int fnc, int outp) { return Send({LiveCommandQuery, fnc, outp}); }

// Repeats the number checks of SetRelayCommand, SetDimmerCommand and SetFunctionCommand, so a
// caller can find out beforehand whether a number would be refused.
bool LiveCanSwitch(int kind, int number) {
    switch (kind) {
        case 1: return number >= 1 && number <= LiveMaxRelay;
        case 2: return number >= 1 && number <= LiveMaxDimmer;
        default: return number >= 0 && number <= LiveMaxFunctionNumber;
    }
}

// ---- Replies ---------------------------------------------------------------------------------------------

const char* LiveEventName(LiveEventKind kind) {
    switch (kind) {
        case LiveEventKind::ErrMsg: return "ErrMsg";
        case LiveEventKind::TpKey: return "TpKey";
        case LiveEventKind::Relay: return "Relay";
        case LiveEventKind::Dimmer: return "Dimmer";
        case LiveEventKind::LocalMood: return "LocalMood";
        case LiveEventKind::TimedLocalMood: return "TimedLocalMood";
        case LiveEventKind::GeneralMood: return "GeneralMood";
        case LiveEventKind::Temperature: return "Temperature";
        case LiveEventKind::Light: return "Light";
        case LiveEventKind::Humidity: return "Humidity";
        case LiveEventKind::Audio: return "Audio";
        case LiveEventKind::TemperatureSet: return "TemperatureSet";
        case LiveEventKind::LightSet: return "LightSet";
        case LiveEventKind::Regime: return "Regime";
        case LiveEventKind::Flag: return "Flag";
        case LiveEventKind::Proces: return "Proces";
        case LiveEventKind::Condition: return "Condition";
    }
    return "";
}

std::string FormatLiveEvent(const LiveEvent& e) {
    char buf[96];
    switch (e.Kind) {
        case LiveEventKind::ErrMsg:
            return std::string("ErrMsg ") + std::to_string(e.Number) + " " + e.Msg;
        case LiveEventKind::TpKey:
            std::snprintf(buf, sizeof buf, "TpKey %d %d %d", e.Number, e.Key, e.State);
            return buf;
        case LiveEventKind::Regime:
            return "Regime " + std::to_string(e.Number);
        case LiveEventKind::Temperature:
        case LiveEventKind::Light:
        case LiveEventKind::Humidity:
        case LiveEventKind::TemperatureSet:
        case LiveEventKind::LightSet:
            // The %g format drops trailing zeros: 21.5 stays "21.5", while 20.0 becomes "20".
            std::snprintf(buf, sizeof buf, "%s %d %g", LiveEventName(e.Kind), e.Number, e.Value);
            return buf;
        default:
            std::snprintf(buf, sizeof buf, "%s %d %d", LiveEventName(e.Kind), e.Number, e.State);
            return buf;
    }
}

const char* LiveErrorText(int code) {
    switch (code) {
        case 0: return "All OK";
        case 1: return "Invalid CheckSum";
        case 2: return "Invalid Command";
        case 3: return "Invalid Command-Lenght";
        case 5: return "Switch Not Assigned/Active";
        case 7: return "Load level out of range";
        case 10: return "Load not Available";
        case 14: return "Function not available";
        case LiveChecksumError: return "Communication problem";
        // The null result matters to DecodeLiveFrame, which drops a frame whose code has no text.
        default: return nullptr;
    }
}

std::optional<LiveEvent> DecodeLiveFrame(const std::uint8_t* frame, std::size_t count) {
    if (frame == nullptr || count < 3) return std::nullopt;
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) sum += frame[i];
    LiveEvent e;
    // The checksum is tested before any other field is used. A mismatch is reported as an error
    // event, not dropped, so the caller learns of the bad transmission.
    if ((sum & 0xFF) != frame[count - 1]) {
        e.Kind = LiveEventKind::ErrMsg;
        e.Number = LiveChecksumError;
        e.Msg = LiveErrorText(LiveChecksumError);
        return e;
    }
    const int code = frame[2];
    if (code != 4 && code != 6 && code != 8) {
        // The code for a checksum failure is set on this side only; received as a code it is
        // ignored, so it cannot pass for a local failure.
        const char* text = code == LiveChecksumError ? nullptr : LiveErrorText(code);
        if (text == nullptr) return std::nullopt;
        e.Kind = LiveEventKind::ErrMsg;
        e.Number = code;
        e.Msg = text;
        return e;
    }
    // Reports carry b2, b3 and b4 at positions 4..6, all before the checksum.
    if (count < 7) return std::nullopt;
    const int b2 = frame[3];
    const int b3 = frame[4];
    const int b4 = frame[5];
    e.Number = b3;
    if (code == 4) {
        e.Kind = LiveEventKind::TpKey;
        // Key reports are laid out differently: b2 is the number and b3 the key, so the number set
        // above is replaced.
        e.Number = b2;
        e.Key = b3;
        e.State = b4;
        return e;
    }
    if (code == 6) {
        // In sensor reports b2 selects the quantity. The codes from 129 on are set values, whose
        // conversions have no cut-off at 240.
        switch (b2) {
            case 1: e.Kind = LiveEventKind::Temperature; e.Value = LiveTemperature(b4); return e;
            case 2: e.Kind = LiveEventKind::Humidity; e.Value = LiveHumidity(b4); return e;
            case 3:
            case 4:
            case 5: e.Kind = LiveEventKind::Light; e.Value = LiveLight(b4); return e;
            case 129: e.Kind = LiveEventKind::TemperatureSet; e.Value = LiveTemperatureSet(b4); return e;
            case 131:
            case 132:
            case 133: e.Kind = LiveEventKind::LightSet; e.Value = LiveLightValue(b4); return e;
            default: return std::nullopt;
        }
    }
    // A default for all kinds below; the dimmer then replaces it with a percentage and the regime,
    // whose content is in Number, clears it.
    e.State = IsStateReportOnOff(b2) ? (b4 != 0 ? 1 : 0) : b4;
    switch (b2) {
        case 1: e.Kind = LiveEventKind::Relay; return e;
        case 2: e.Kind = LiveEventKind::Dimmer; e.State = LevelToPercent(b4); return e;
        case 3: e.Kind = LiveEventKind::Proces; return e;
        case 8: e.Kind = LiveEventKind::LocalMood; return e;
        case 9: e.Kind = LiveEventKind::TimedLocalMood; return e;
        case 10: e.Kind = LiveEventKind::GeneralMood; return e;
        case 14: e.Kind = LiveEventKind::Regime; e.State = 0; return e;
        case 15: e.Kind = LiveEventKind::Flag; return e;
        case 31: e.Kind = LiveEventKind::Audio; return e;
        case 60: e.Kind = LiveEventKind::Condition; return e;
        default: return std::nullopt;
    }
}

int LevelToPercent(int level) {
    // Searches for the percentage whose scaled level, rounded down, equals the given one: 127
    // gives 50, since 255 * 50 / 100 is 127. No percentage gives 3 (1 gives 2 and 2 gives 5), so
    // that level can stand for the special state 255. Other levels without a match give 0.
    for (int p = 0; p <= 100; ++p) {
        if (255 * p / 100 == level) return p;
    }
    return level == 3 ? 255 : 0;
}

// Raw values from 240 up are no measurement and give 255. Below that, 123 becomes 123 / 2 - 40 =
// 21.5.
double LiveTemperature(int raw) { return raw >= 240 ? 255.0 : LiveTemperatureSet(raw); }
double LiveTemperatureSet(int raw) { return raw / 2.0 - 40.0; }
double LiveHumidity(int raw) { return raw >= 240 ? 255.0 : static_cast<double>(raw); }

double LiveLightValue(int raw) {
    // The scale is logarithmic, 40 steps to a factor of ten, with fewer decimals as values grow:
    // raw 10 gives 0.78, raw 40 gives 9 and raw 80 gives 99.
    const double v = std::pow(10.0, raw / 40.0) - 1.0;
    if (v > 20.0) return RoundDecimals(v, 0);
    if (v >= 1.0) return RoundDecimals(v, 1);
    return RoundDecimals(v, 2);
}

double LiveLight(int raw) { return raw >= 240 ? 255.0 : LiveLightValue(raw); }

// ---- Receiver --------------------------------------------------------------------------------------------

std::optional<LiveEvent> LiveReceiver::Take(std::uint8_t b) {
    byteSinceTick_ = true;
    if (!active_) {
        // Outside a frame, bytes are skipped until a start byte comes. Inside one, the same value
        // is ordinary data and does not restart the frame.
        if (b == LiveStx) {
            active_ = true;
            count_ = 1;
            frame_[0] = b;
        }
        return std::nullopt;
    }
    // A frame is complete once its count exceeds LEN (at most 256 bytes), so count_ stays within frame_.
    frame_[static_cast<std::size_t>(count_)] = b;
    ++count_;
    // The length byte does not count the checksum, so a length of 6 completes at the seventh byte.
    // The test for three bytes guarantees the minimum DecodeLiveFrame needs, even when the length
    // is 0 or 1.
    if (count_ >= 3 && count_ > frame_[1]) {
        const auto event = DecodeLiveFrame(frame_.data(), static_cast<std::size_t>(count_));
        active_ = false;
        count_ = 0;
        return event;
    }
    return std::nullopt;
}

void LiveReceiver::Tick(bool inputEmpty) {
    // A partial frame is given up only after a whole interval without a byte and with nothing
    // waiting to be read, so a slow reader does not lose it. count_ needs no reset, because the
    // next start byte sets it to 1.
    if (inputEmpty && !byteSinceTick_) active_ = false;
    byteSinceTick_ = false;
}

}  // namespace zeb
