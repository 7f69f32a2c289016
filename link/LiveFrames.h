#pragma once
// The live link with a running central unit: frames, the commands and their range checks, the decoding of
// the unit's replies into events, and the receiver that collects frames byte by byte.
//
// Frame (both directions): 02, LEN, payload (LEN - 2 bytes, the first is the command or reply code),
// CHK = sum of the bytes before it And FF. The control that speaks it over the serial port is in link/ui;
// everything here is independent of the port.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zeb {

inline constexpr std::uint8_t LiveStx = 0x02;

// Results of the command methods.
inline constexpr int LiveSent = 0;               // the frame was written (not: accepted by the unit)
inline constexpr int LiveNotWritten = -1;        // the link is not open, or a value does not fit in a byte
inline constexpr int LiveNumberOutOfRange = -2;  // nothing sent
inline constexpr int LiveStateOutOfRange = -3;   // state or key out of range, nothing sent

// Command codes and the key-simulation kind.
inline constexpr int LiveCommandSet = 1;
inline constexpr int LiveCommandQuery = 2;
inline constexpr int LiveKeySimulationKind = 52;

// The numbers the set commands accept.
inline constexpr int LiveMaxRelay = 172;
inline constexpr int LiveMaxDimmer = 120;
inline constexpr int LiveMaxFunctionNumber = 172;
inline constexpr int LiveMaxInterface = 100;
inline constexpr int LiveMaxLocalMood = 99;
inline constexpr int LiveMaxGeneralMood = 19;
inline constexpr int LiveMaxTimedLocalMood = 9;

// The bytes of a frame with this payload (1 to 253 values); nullopt when a value lies outside 0..255 or
// the payload length does not fit, in which case nothing may be written.
std::optional<std::vector<std::uint8_t>> EncodeLiveFrame(const std::vector<int>& payload);

// A command after its range checks: Result 0 with the payload to send, or -2 / -3 with no payload.
struct LiveCommand {
    int Result = LiveSent;
    std::vector<int> Payload;
};

LiveCommand KeyPressCommand(int tp, int key);
LiveCommand SetFunctionCommand(int fnc, int outp, int state);
LiveCommand SetDimmerCommand(int outp, int state);  // state: a percentage 0..100, or 255
LiveCommand SetRelayCommand(int outp, int state);
LiveCommand SetLocalMoodCommand(int outp, int state);
LiveCommand SetGeneralMoodCommand(int outp);
LiveCommand SetTimedLocalMoodCommand(int outp, int state);
// Queries make no range check; a number outside 0..255 then fails to be written.
LiveCommand GetRelayStateCommand(int outp);
LiveCommand GetDimmerLevelCommand(int outp);
LiveCommand GetFunctionStateCommand(int fnc, int outp);

// Whether an element of the installation can be switched over the live link at all. The set commands
// refuse numbers the largest model holds (relays 173..184): a caller offering an on-line switch checks
// this first and tells the installer the output cannot be switched on line, instead of sending nothing
// silently. kind is an element kind (1 relay, 2 dimmer, any other kind through SetFunction).
bool LiveCanSwitch(int kind, int number);

// ---- Replies ---------------------------------------------------------------------------------------------

// The events of the control, in the order of its event interface.
enum class LiveEventKind {
    ErrMsg,
    TpKey,
    Relay,
    Dimmer,
    LocalMood,
    TimedLocalMood,
    GeneralMood,
    Temperature,
    Light,
    Humidity,
    Audio,
    TemperatureSet,
    LightSet,
    Regime,
    Flag,
    Proces,
    Condition,
};

// One decoded reply. Number is Err, TP, Nbr, Sens or Zone, and the Regime's state; Key is the key of a key
// report; State the integer state (key state, relay 0/1, dimmer percentage, audio byte); Value the state
// of the sensor events; Msg the text of ErrMsg.
struct LiveEvent {
    LiveEventKind Kind = LiveEventKind::ErrMsg;
    int Number = 0;
    int Key = 0;
    int State = 0;
    double Value = 0.0;
    std::string Msg;

    bool operator==(const LiveEvent&) const = default;
};

// Error code raised for a received frame whose checksum does not match.
inline constexpr int LiveChecksumError = 255;

const char* LiveEventName(LiveEventKind kind);
// One line per event: the name and its values, e.g. "Relay 5 1", "ErrMsg 0 All OK", "Temperature 2 21.5".
std::string FormatLiveEvent(const LiveEvent& e);

// The text of an error reply code (0, 1, 2, 3, 5, 7, 10, 14, 255); nullptr for any other code.
const char* LiveErrorText(int code);

// Decodes one complete frame (start byte to checksum, at least 3 bytes). A bad checksum gives
// ErrMsg(255, "Communication problem"); reply codes and kinds that raise nothing give nullopt, and so does
// a key, sensor or state report shorter than its four payload bytes.
std::optional<LiveEvent> DecodeLiveFrame(const std::uint8_t* frame, std::size_t count);

// The dimmer level byte as a percentage: the smallest p in 0..100 with floor(255 p / 100) = level; 255 for
// level 3 (Uncoupled); 0 for any other level between two table values.
int LevelToPercent(int level);
// Sensor conversions of a raw byte.
double LiveTemperature(int raw);     // raw / 2 - 40; 255 for raw >= 240
double LiveTemperatureSet(int raw);  // raw / 2 - 40 for every raw
double LiveHumidity(int raw);        // raw; 255 for raw >= 240
double LiveLightValue(int raw);      // 10^(raw / 40) - 1, rounded to 0, 1 or 2 decimals by size
double LiveLight(int raw);           // the light value; 255 for raw >= 240

// ---- Receiver --------------------------------------------------------------------------------------------

// Collects frames from the received bytes. A frame starts at 02 (a 02 inside a frame is data) and is
// complete when at least 3 bytes are in and their count exceeds LEN.
class LiveReceiver {
public:
    // Takes one received byte. When it completes a frame, the frame is decoded and the receiver returns
    // to idle; the result is the frame's event, if it raises one.
    std::optional<LiveEvent> Take(std::uint8_t b);
    // The one-second tick. A partly collected frame is dropped when no byte is waiting and none of its
    // bytes arrived since the previous tick, so a frame stalled by a unit that went quiet is forgotten
    // within two ticks while a frame whose bytes merely straddle a tick is kept.
    void Tick(bool inputEmpty);

    bool Active() const { return active_; }
    int Count() const { return count_; }

private:
    bool active_ = false;
    int count_ = 0;
    bool byteSinceTick_ = false;
    std::array<std::uint8_t, 256> frame_{};
};

}  // namespace zeb
