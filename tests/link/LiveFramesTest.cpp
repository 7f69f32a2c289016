/*
 * Checks the live link in both directions: commands must encode to exact bytes, replies must
 * decode to events, and a receiver must find frames in a stream of single bytes. A frame is 02, a
 * LEN, the contents and a checksum, which is the low byte of the sum of all bytes before it. LEN
 * counts itself and the checksum but not the 02, so a frame has LEN + 1 bytes. A command carries a
 * result beside its payload and is encoded only if its numbers were accepted. The receiver keeps
 * its state between calls, so the steps of its tests depend on their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "link/LiveFrames.h"

namespace zeb {
namespace {

using Bytes = std::vector<std::uint8_t>;

// EXPECT is used because ASSERT cannot stand in a function that returns a value. If encoding fails
// the result is empty, which matches no expected frame, so the case still fails by name.
Bytes FrameOf(const LiveCommand& c) {
    EXPECT_EQ(c.Result, LiveSent);
    const auto f = EncodeLiveFrame(c.Payload);
    return f ? *f : Bytes{};
}

// Events are compared as a whole. Fields that these helpers do not set keep their defaults, so a
// decoder that fills in an extra field fails the comparison too.
LiveEvent Err(int code, const char* text) {
    LiveEvent e;
    e.Kind = LiveEventKind::ErrMsg;
    e.Number = code;
    e.Msg = text;
    return e;
}

LiveEvent State(LiveEventKind kind, int nbr, int state) {
    LiveEvent e;
    e.Kind = kind;
    e.Number = nbr;
    e.State = state;
    return e;
}

// Sensor readings go into Value and leave State alone, unlike the output states above.
LiveEvent Sensor(LiveEventKind kind, int sens, double value) {
    LiveEvent e;
    e.Kind = kind;
    e.Number = sens;
    e.Value = value;
    return e;
}

// This decodes one complete frame directly, without the receiver and its state.
std::optional<LiveEvent> Decode(const Bytes& b) { return DecodeLiveFrame(b.data(), b.size()); }

// Feeds bytes to a receiver and collects the events in order.
std::vector<LiveEvent> Feed(LiveReceiver& rx, const Bytes& bytes) {
    std::vector<LiveEvent> out;
    for (auto b : bytes) {
        // Take gives an event only on the byte that completes a frame. It gives nothing for the
        // bytes before that, nor for a complete frame that raises no event.
        if (auto e = rx.Take(b)) out.push_back(*e);
    }
    return out;
}

TEST(LiveFrames, CommandFramesByteForByte) {
    struct Case {
        const char* what;
        LiveCommand command;
        Bytes frame;
    };
    // A set command has 01 after LEN, followed by kind, number and state, so its LEN is 6. A query
    // has 02 there and no state, so its LEN is 5. SetGeneralMood takes no state from the caller
    // and sends FF. SetFunction and GetFunctionState put their first argument in the kind byte, as
    // 60 becomes 3C.
    const std::vector<Case> cases = {
        // 02 + 06 + 01 + 01 + 05 + 01 = 0x10
        {"SetRelay(5,1)", SetRelayCommand(5, 1), {0x02, 0x06, 0x01, 0x01, 0x05, 0x01, 0x10}},
        // 02 + 05 + 02 + 01 + 00 = 0x0A
        {"GetRelayState(0)", GetRelayStateCommand(0), {0x02, 0x05, 0x02, 0x01, 0x00, 0x0A}},
        // 02 + 06 + 01 + 0A + 03 + FF = 0x115 -> 0x15
        {"SetGeneralMood(3)", SetGeneralMoodCommand(3), {0x02, 0x06, 0x01, 0x0A, 0x03, 0xFF, 0x15}},
        // 02 + 06 + 01 + 02 + 01 + FF = 0x10B -> 0x0B
        {"SetDimmer(1,255)", SetDimmerCommand(1, 255), {0x02, 0x06, 0x01, 0x02, 0x01, 0xFF, 0x0B}},
        // 02 + 06 + 01 + 03 + 00 + 01 = 0x0D
        {"SetFunction(3,0,1)", SetFunctionCommand(3, 0, 1), {0x02, 0x06, 0x01, 0x03, 0x00, 0x01, 0x0D}},
        // 02 + 06 + 01 + 34 + 07 + 08 = 0x4C
        {"KeyPress(7,8)", KeyPressCommand(7, 8), {0x02, 0x06, 0x01, 0x34, 0x07, 0x08, 0x4C}},
        // 02 + 05 + 02 + 3C + 1E = 0x63
        {"GetFunctionState(60,30)", GetFunctionStateCommand(60, 30), {0x02, 0x05, 0x02, 0x3C, 0x1E, 0x63}},
        // 02 + 05 + 02 + 02 + 78 = 0x83
        {"GetDimmerLevel(120)", GetDimmerLevelCommand(120), {0x02, 0x05, 0x02, 0x02, 0x78, 0x83}},
        // 02 + 06 + 01 + 08 + 63 + 00 = 0x74
        {"SetLocalMood(99,0)", SetLocalMoodCommand(99, 0), {0x02, 0x06, 0x01, 0x08, 0x63, 0x00, 0x74}},
        // 02 + 06 + 01 + 09 + 09 + 01 = 0x1C
        {"SetTimedLocalMood(9,1)", SetTimedLocalMoodCommand(9, 1), {0x02, 0x06, 0x01, 0x09, 0x09, 0x01, 0x1C}},
    };
    for (const auto& c : cases) EXPECT_EQ(FrameOf(c.command), c.frame) << c.what;
}

TEST(LiveFrames, RangeChecksRefuseBeforeSending) {
    struct Case {
        const char* what;
        LiveCommand command;
        int result;
    };
    // Limits are tried from both sides: relay 172 is sent and 173 refused, dimmer 120 is sent and
    // 121 refused. Relays and dimmers start at 1, while functions, moods and the first KeyPress
    // number also accept 0. A dimmer state goes up to 100, so 101 and 254 are refused, though 255
    // is accepted in the test above. When both arguments are wrong, the number is the one
    // reported.
    const std::vector<Case> cases = {
        {"SetRelay(0,1)", SetRelayCommand(0, 1), LiveNumberOutOfRange},
        {"SetRelay(173,1)", SetRelayCommand(173, 1), LiveNumberOutOfRange},
        {"SetRelay(172,255)", SetRelayCommand(172, 255), LiveSent},
        {"SetRelay(5,2)", SetRelayCommand(5, 2), LiveStateOutOfRange},
        {"SetRelay(-1,9): number first", SetRelayCommand(-1, 9), LiveNumberOutOfRange},
        {"SetDimmer(1,101)", SetDimmerCommand(1, 101), LiveStateOutOfRange},
        {"SetDimmer(1,254)", SetDimmerCommand(1, 254), LiveStateOutOfRange},
        {"SetDimmer(120,100)", SetDimmerCommand(120, 100), LiveSent},
        {"SetDimmer(121,0)", SetDimmerCommand(121, 0), LiveNumberOutOfRange},
        {"SetDimmer(0,0)", SetDimmerCommand(0, 0), LiveNumberOutOfRange},
        {"SetFunction(99,172,255)", SetFunctionCommand(99, 172, 255), LiveSent},
        {"SetFunction(3,173,1)", SetFunctionCommand(3, 173, 1), LiveNumberOutOfRange},
        {"SetFunction(3,-1,1)", SetFunctionCommand(3, -1, 1), LiveNumberOutOfRange},
        {"SetFunction(3,1,256)", SetFunctionCommand(3, 1, 256), LiveStateOutOfRange},
        {"SetFunction(3,1,-1)", SetFunctionCommand(3, 1, -1), LiveStateOutOfRange},
        {"KeyPress(101,1)", KeyPressCommand(101, 1), LiveNumberOutOfRange},
        {"KeyPress(1,9)", KeyPressCommand(1, 9), LiveStateOutOfRange},
        {"KeyPress(1,0)", KeyPressCommand(1, 0), LiveStateOutOfRange},
        {"KeyPress(0,1)", KeyPressCommand(0, 1), LiveSent},
        {"SetLocalMood(100,1)", SetLocalMoodCommand(100, 1), LiveNumberOutOfRange},
        {"SetLocalMood(0,2)", SetLocalMoodCommand(0, 2), LiveStateOutOfRange},
        {"SetGeneralMood(20)", SetGeneralMoodCommand(20), LiveNumberOutOfRange},
        {"SetGeneralMood(0)", SetGeneralMoodCommand(0), LiveSent},
        {"SetTimedLocalMood(10,1)", SetTimedLocalMoodCommand(10, 1), LiveNumberOutOfRange},
        {"SetTimedLocalMood(0,3)", SetTimedLocalMoodCommand(0, 3), LiveStateOutOfRange},
        {"GetRelayState(500): no check", GetRelayStateCommand(500), LiveSent},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.command.Result, c.result) << c.what;
        // A refused command must have no payload and an accepted one must have some, so a range
        // error leaves nothing to encode.
        EXPECT_EQ(c.command.Payload.empty(), c.result != LiveSent) << c.what;
    }
    // A query for a number that does not fit in a byte cannot be written at all.
    EXPECT_FALSE(EncodeLiveFrame(GetRelayStateCommand(500).Payload).has_value());
    // -1 falls below the range of a byte just as 500 lies above it. The queries themselves do not
    // check, so the encoder is where such numbers stop.
    EXPECT_FALSE(EncodeLiveFrame(GetFunctionStateCommand(-1, 1).Payload).has_value());
}

TEST(LiveFrames, OutputsBeyondTheSetRangeAreReportedAsNotSwitchable) {
    // The largest model holds relays 1..184; the set command takes 1..172.
    EXPECT_TRUE(LiveCanSwitch(1, 172));
    // The answer follows the limits of the set commands, so 173 to 184 are refused here although
    // such relays can exist.
    EXPECT_FALSE(LiveCanSwitch(1, 173));
    EXPECT_FALSE(LiveCanSwitch(1, 184));
    EXPECT_FALSE(LiveCanSwitch(1, 0));
    EXPECT_TRUE(LiveCanSwitch(2, 120));
    EXPECT_FALSE(LiveCanSwitch(2, 121));
    // Number 0 is allowed for kind 3 but not for relays, as in SetFunction and SetRelay.
    EXPECT_TRUE(LiveCanSwitch(3, 0));
    EXPECT_FALSE(LiveCanSwitch(60, 173));
}

// Reply frames carry a code as their third byte, and only codes with a known text raise an event.
// Code 255 from the unit raises nothing, so an ErrMsg with number 255 means that the checksum
// failed on this side; a checksum error seen by the unit arrives as code 1.
TEST(LiveFrames, RepliesDecodeIntoEvents) {
    struct Case {
        const char* what;
        Bytes frame;
        // No value means the frame is well formed or at least readable but has nothing to report,
        // which is different from an error event.
        std::optional<LiveEvent> event;
    };
    // A state report has 08 as its third byte, then kind, number and state, and the kind decides
    // how the state is read. For a dimmer FF is 100 percent, 03 is uncoupled (255) and a byte
    // between the levels, such as 04, gives 0. Relay, mood, flag and function bytes become 1 if
    // they are not zero, so relay byte 07 gives 1. Audio keeps its byte, 2A being 42, and Regime
    // reports the number and ignores the state byte 63.
    const std::vector<Case> cases = {
        {"ack", {0x02, 0x03, 0x00, 0x05}, Err(0, "All OK")},
        {"ack with a bad checksum", {0x02, 0x03, 0x00, 0x06}, Err(255, "Communication problem")},
        {"unit saw a bad checksum", {0x02, 0x03, 0x01, 0x06}, Err(1, "Invalid CheckSum")},
        {"invalid command", {0x02, 0x03, 0x02, 0x07}, Err(2, "Invalid Command")},
        {"invalid length", {0x02, 0x03, 0x03, 0x08}, Err(3, "Invalid Command-Lenght")},
        {"switch not assigned", {0x02, 0x03, 0x05, 0x0A}, Err(5, "Switch Not Assigned/Active")},
        {"level out of range", {0x02, 0x03, 0x07, 0x0C}, Err(7, "Load level out of range")},
        {"load not available", {0x02, 0x03, 0x0A, 0x0F}, Err(10, "Load not Available")},
        {"function not available", {0x02, 0x03, 0x0E, 0x13}, Err(14, "Function not available")},
        {"code 9 raises nothing", {0x02, 0x03, 0x09, 0x0E}, std::nullopt},
        {"code 255 raises nothing", {0x02, 0x03, 0xFF, 0x04}, std::nullopt},
        // 02 06 08 02 07 FF: sum 0x118
        {"Dimmer(7,100)", {0x02, 0x06, 0x08, 0x02, 0x07, 0xFF, 0x18}, State(LiveEventKind::Dimmer, 7, 100)},
        {"Dimmer(7,255) uncoupled", {0x02, 0x06, 0x08, 0x02, 0x07, 0x03, 0x1C}, State(LiveEventKind::Dimmer, 7, 255)},
        {"Dimmer(7,0) between levels", {0x02, 0x06, 0x08, 0x02, 0x07, 0x04, 0x1D}, State(LiveEventKind::Dimmer, 7, 0)},
        {"Relay(5,1) from state 7", {0x02, 0x06, 0x08, 0x01, 0x05, 0x07, 0x1D}, State(LiveEventKind::Relay, 5, 1)},
        {"Relay(0,0)", {0x02, 0x06, 0x08, 0x01, 0x00, 0x00, 0x11}, State(LiveEventKind::Relay, 0, 0)},
        {"Proces(10,1)", {0x02, 0x06, 0x08, 0x03, 0x0A, 0xFF, 0x1C}, State(LiveEventKind::Proces, 10, 1)},
        {"LocalMood(2,1)", {0x02, 0x06, 0x08, 0x08, 0x02, 0x01, 0x1B}, State(LiveEventKind::LocalMood, 2, 1)},
        {"TimedLocalMood(3,0)", {0x02, 0x06, 0x08, 0x09, 0x03, 0x00, 0x1C}, State(LiveEventKind::TimedLocalMood, 3, 0)},
        {"GeneralMood(4,1)", {0x02, 0x06, 0x08, 0x0A, 0x04, 0x09, 0x27}, State(LiveEventKind::GeneralMood, 4, 1)},
        {"Regime takes the number byte", {0x02, 0x06, 0x08, 0x0E, 0x02, 0x63, 0x83}, State(LiveEventKind::Regime, 2, 0)},
        {"Flag(1,1)", {0x02, 0x06, 0x08, 0x0F, 0x01, 0xFF, 0x1F}, State(LiveEventKind::Flag, 1, 1)},
        {"Audio keeps its byte", {0x02, 0x06, 0x08, 0x1F, 0x04, 0x2A, 0x5D}, State(LiveEventKind::Audio, 4, 42)},
        {"Condition(255,0)", {0x02, 0x06, 0x08, 0x3C, 0xFF, 0x00, 0x4B}, State(LiveEventKind::Condition, 255, 0)},
        {"unknown state kind", {0x02, 0x06, 0x08, 0x05, 0x01, 0x01, 0x17}, std::nullopt},
        {"state report with a bad checksum", {0x02, 0x06, 0x08, 0x01, 0x05, 0x01, 0x18},
         Err(255, "Communication problem")},
        {"state report too short", {0x02, 0x05, 0x08, 0x01, 0x05, 0x15}, std::nullopt},
        {"key report", {0x02, 0x06, 0x04, 0x0C, 0x03, 0x01, 0x1C}, [] {
             // The helpers above do not set Key, so this event is built by hand: 0C is Number 12,
             // 03 is Key 3 and 01 is State 1.
             LiveEvent e;
             e.Kind = LiveEventKind::TpKey;
             e.Number = 12;
             e.Key = 3;
             e.State = 1;
             return e;
         }()},
        // 02 06 06 01 02 64: sum 0x75
        {"Temperature raw 100", {0x02, 0x06, 0x06, 0x01, 0x02, 0x64, 0x75}, Sensor(LiveEventKind::Temperature, 2, 10.0)},
        {"Temperature raw 240", {0x02, 0x06, 0x06, 0x01, 0x02, 0xF0, 0x01}, Sensor(LiveEventKind::Temperature, 2, 255.0)},
        {"set point raw 240", {0x02, 0x06, 0x06, 0x81, 0x02, 0xF0, 0x81}, Sensor(LiveEventKind::TemperatureSet, 2, 80.0)},
        {"Humidity raw 55", {0x02, 0x06, 0x06, 0x02, 0x01, 0x37, 0x48}, Sensor(LiveEventKind::Humidity, 1, 55.0)},
        {"Light raw 80 (sun)", {0x02, 0x06, 0x06, 0x05, 0x03, 0x50, 0x66}, Sensor(LiveEventKind::Light, 3, 99.0)},
        {"Light raw 250", {0x02, 0x06, 0x06, 0x03, 0x03, 0xFA, 0x0E}, Sensor(LiveEventKind::Light, 3, 255.0)},
        {"LightSet raw 40", {0x02, 0x06, 0x06, 0x83, 0x01, 0x28, 0xBA}, Sensor(LiveEventKind::LightSet, 1, 9.0)},
        {"unknown sensor kind", {0x02, 0x06, 0x06, 0x07, 0x01, 0x01, 0x17}, std::nullopt},
    };
    // In the sensor cases the kind byte has its high bit set for a set point: 01 is a measured
    // temperature and 81 its set point. Raw 240 shows why that matters, since the measured value
    // becomes the marker 255.0 while the set point is still converted, 240 / 2 - 40 = 80.
    for (const auto& c : cases) EXPECT_EQ(Decode(c.frame), c.event) << c.what;
}

TEST(LiveFrames, LevelAndSensorConversions) {
    struct LevelCase {
        int level, percent;
    };
    // The levels that convert are percent times 2.55 rounded down: 3 percent is 7.65, stored as 7,
    // and 50 percent is 127.5, stored as 127. Level 3 is the exception that means uncoupled and
    // gives 255. A level between two steps is not rounded to its neighbour but gives 0, even 254.
    for (auto c : std::vector<LevelCase>{{0, 0}, {2, 1}, {5, 2}, {7, 3}, {10, 4}, {127, 50}, {252, 99},
                                         {255, 100}, {3, 255}, {1, 0}, {4, 0}, {6, 0}, {254, 0}}) {
        EXPECT_EQ(LevelToPercent(c.level), c.percent) << c.level;
    }
    struct ValueCase {
        const char* what;
        double value, expected;
    };
    // Temperature is raw / 2 - 40, so 239 gives 79.5. Light fits 10 to the power raw / 40, minus
    // 1: 40 gives 9 and 80 gives 99. Small results keep more decimals: 0.33 for raw 5, 2.2 for raw
    // 20, but 20 for raw 53. From 240 on, measured values turn into 255. The conversions behind
    // set points have no such cut, hence 80.0 for temperature and 10^6 - 1 = 999999 for light.
    const std::vector<ValueCase> values = {
        {"temperature 100", LiveTemperature(100), 10.0},
        {"temperature 0", LiveTemperature(0), -40.0},
        {"temperature 239", LiveTemperature(239), 79.5},
        {"temperature 240", LiveTemperature(240), 255.0},
        {"set point 240", LiveTemperatureSet(240), 80.0},
        {"humidity 239", LiveHumidity(239), 239.0},
        {"humidity 240", LiveHumidity(240), 255.0},
        {"light 80", LiveLight(80), 99.0},
        {"light 40", LiveLight(40), 9.0},
        {"light 20", LiveLight(20), 2.2},
        {"light 0", LiveLight(0), 0.0},
        {"light 53", LiveLight(53), 20.0},
        {"light 5 (two decimals)", LiveLight(5), 0.33},
        {"light 240", LiveLight(240), 255.0},
        {"light set point 240", LiveLightValue(240), 999999.0},
    };
    // The comparison allows a few units in the last binary place, since values such as 2.2 and
    // 0.33 have no exact double.
    for (const auto& c : values) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.what;
}

TEST(LiveReceiver, CollectsFramesAcrossReadsAndInBursts) {
    // One receiver serves the whole test, so each step relies on the one before having left no
    // frame open.
    LiveReceiver rx;
    // Noise before a start byte is dropped; a frame split across two reads is decoded once complete.
    EXPECT_TRUE(Feed(rx, {0x55, 0x00, 0xFF, 0x02, 0x06, 0x08}).empty());
    EXPECT_TRUE(rx.Active());
    // The count covers 02, 06 and 08 and leaves out the three noise bytes before them.
    EXPECT_EQ(rx.Count(), 3);
    EXPECT_EQ(Feed(rx, {0x01, 0x05, 0x07, 0x1D}), std::vector<LiveEvent>{State(LiveEventKind::Relay, 5, 1)});
    EXPECT_FALSE(rx.Active());

    // Two frames in one read raise two events in arrival order; a code that raises nothing in between
    // leaves the next frame intact.
    const Bytes burst = {0x02, 0x06, 0x08, 0x02, 0x07, 0xFF, 0x18, 0x02, 0x03, 0x09, 0x0E,
                         0x02, 0x03, 0x00, 0x05};
    // The frame with code 9 between the two must be consumed whole. If its bytes were left behind,
    // the acknowledgement after it would be read out of step.
    EXPECT_EQ(Feed(rx, burst), (std::vector<LiveEvent>{State(LiveEventKind::Dimmer, 7, 100), Err(0, "All OK")}));

    // A 02 inside a frame is data: relay 2 reported with state 2.
    EXPECT_EQ(Feed(rx, {0x02, 0x06, 0x08, 0x01, 0x02, 0x02, 0x15}),
              std::vector<LiveEvent>{State(LiveEventKind::Relay, 2, 1)});

    // A LEN below 3 completes the frame after its third byte, read as both code and checksum:
    // 02 01 03 has checksum 03 and reply code 3.
    EXPECT_EQ(Feed(rx, {0x02, 0x01, 0x03}), std::vector<LiveEvent>{Err(3, "Invalid Command-Lenght")});
    // Here the sum is 02 + 00 = 02, which does not match the third byte 07, so the short frame
    // ends as a checksum error.
    EXPECT_EQ(Feed(rx, {0x02, 0x00, 0x07}), std::vector<LiveEvent>{Err(255, "Communication problem")});

    // The longest frame (LEN 255) is collected whole.
    Bytes longFrame = {0x02, 0xFF, 0x00};
    // The two leading bytes add up to 0x101, and the zeros that follow add nothing, so the
    // checksum is 01.
    unsigned sum = 0x02 + 0xFF;
    // Three bytes are there already; 252 zeros make 255 and the checksum makes 256, which is LEN +
    // 1. The third byte is reply code 0, so the frame counts as an acknowledgement in spite of its
    // length.
    for (int i = 3; i < 255; ++i) longFrame.push_back(0);
    longFrame.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    EXPECT_EQ(Feed(rx, longFrame), std::vector<LiveEvent>{Err(0, "All OK")});
    EXPECT_FALSE(rx.Active());
}

TEST(LiveReceiver, TickDropsAStalledPartialFrame) {
    LiveReceiver rx;
    // A frame whose bytes straddle a tick is kept: its bytes came since the previous tick.
    Feed(rx, {0x02, 0x06, 0x08, 0x01});
    // The argument true stands for a tick with no bytes waiting. The frame survives it because
    // four bytes have come in since the receiver was created.
    rx.Tick(true);
    EXPECT_TRUE(rx.Active());
    EXPECT_EQ(Feed(rx, {0x05, 0x07, 0x1D}), std::vector<LiveEvent>{State(LiveEventKind::Relay, 5, 1)});

    // A frame that stops arriving: the next tick with bytes still waiting keeps it, and so does the
    // first empty one that follows its last byte; an empty tick with nothing new since then drops it.
    Feed(rx, {0x02, 0x06, 0x08, 0x01});
    // With bytes still waiting the frame is kept, but the tick uses up the note that new bytes had
    // arrived. That is why the single Tick(true) further down drops this frame, while the same
    // call kept the one above.
    rx.Tick(false);
    EXPECT_TRUE(rx.Active());
    rx.Tick(false);
    EXPECT_TRUE(rx.Active());
    rx.Tick(true);
    EXPECT_FALSE(rx.Active());

    // The rest of the dropped frame is noise, except that its 02 starts a new frame.
    EXPECT_TRUE(Feed(rx, {0x05, 0x07, 0x1D}).empty());
    // 03 is skipped as noise and 02 opens a frame, which leaves the receiver one byte ahead of the
    // real frame that follows.
    EXPECT_TRUE(Feed(rx, {0x03, 0x02}).empty());
    EXPECT_TRUE(rx.Active());
    // 02 06 08 0F 01 FF 1F after the stray 02: the stray one is the start, the next 02 its LEN, and the
    // three bytes fail their checksum instead of reporting a flag; the rest holds no start byte.
    EXPECT_EQ(Feed(rx, {0x02, 0x06, 0x08, 0x0F, 0x01, 0xFF, 0x1F}),
              std::vector<LiveEvent>{Err(255, "Communication problem")});
    // The LEN of 02 ends the false frame at the byte 06, and 02 + 02 = 04 does not match it. The
    // receiver is then idle and ready for the next 02.
    EXPECT_FALSE(rx.Active());
}

// The fields printed depend on the kind: a state event shows number and state, an error its code
// and text, a sensor its value, and a key event number, key and state.
TEST(LiveFrames, EventLines) {
    EXPECT_EQ(FormatLiveEvent(State(LiveEventKind::Relay, 5, 1)), "Relay 5 1");
    EXPECT_EQ(FormatLiveEvent(Err(0, "All OK")), "ErrMsg 0 All OK");
    EXPECT_EQ(FormatLiveEvent(Sensor(LiveEventKind::Temperature, 2, 21.5)), "Temperature 2 21.5");
    // Regime has no state of its own, so the line ends after the number even though the event's
    // State is 0.
    EXPECT_EQ(FormatLiveEvent(State(LiveEventKind::Regime, 2, 0)), "Regime 2");
    EXPECT_EQ(FormatLiveEvent(*Decode({0x02, 0x06, 0x04, 0x0C, 0x03, 0x01, 0x1C})), "TpKey 12 3 1");
}

}  // namespace
}  // namespace zeb
