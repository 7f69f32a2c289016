#pragma once
// Byte encoding of the installation records, field after field with nothing between fields:
// Byte 1 byte, Integer 2 bytes and Long 4 bytes little-endian, Text*n its n raw bytes, arrays in index order.
// This is the layout of the configuration file. Never relies on struct packing (DecodeAll copies a run of
// records whole only after checking, by the fields' addresses, that their struct holds them as stored).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/Records.h"

namespace zeb {

// Encoded sizes in bytes.
inline constexpr std::size_t RoomRecSize = 32;
inline constexpr std::size_t NotConnectedRecSize = 53;
inline constexpr std::size_t ButtonRecSize = 68;
inline constexpr std::size_t InterfaceRecSize = 597;
inline constexpr std::size_t AudioZoneRecSize = 52;
inline constexpr std::size_t TransparentRecSize = 52;
inline constexpr std::size_t TimedFunctionRecSize = 55;
inline constexpr std::size_t IfThenElseRecSize = 58;
inline constexpr std::size_t FanRecSize = 57;
inline constexpr std::size_t MotorRecSize = 55;
inline constexpr std::size_t MoodStepRecSize = 3;
inline constexpr std::size_t LocalMoodRecSize = 83;
inline constexpr std::size_t TimedMoodStepRecSize = 5;
inline constexpr std::size_t TimedLocalMoodRecSize = 103;
inline constexpr std::size_t GeneralMoodRecSize = 376;
inline constexpr std::size_t SensorRecSize = 56;
inline constexpr std::size_t SystemSettingsRecSize = 346;
inline constexpr std::size_t ModemSettingsRecSize = 152;
inline constexpr std::size_t ConditionRecSize = 74;
inline constexpr std::size_t NoActionTimerRecSize = 4;
inline constexpr std::size_t MessageRecSize = 84;
inline constexpr std::size_t OutputRecSize = 57;
inline constexpr std::size_t ModuleRecSize = 508;
inline constexpr std::size_t ProcessFunctionRecSize = 57;
inline constexpr std::size_t NameRecSize = 50;

// RecordSize<T> gives the encoded size of record type T.
template <class T> inline constexpr std::size_t RecordSize = 0;
template <> inline constexpr std::size_t RecordSize<RoomRec> = RoomRecSize;
template <> inline constexpr std::size_t RecordSize<NotConnectedRec> = NotConnectedRecSize;
template <> inline constexpr std::size_t RecordSize<ButtonRec> = ButtonRecSize;
template <> inline constexpr std::size_t RecordSize<InterfaceRec> = InterfaceRecSize;
template <> inline constexpr std::size_t RecordSize<AudioZoneRec> = AudioZoneRecSize;
template <> inline constexpr std::size_t RecordSize<TransparentRec> = TransparentRecSize;
template <> inline constexpr std::size_t RecordSize<TimedFunctionRec> = TimedFunctionRecSize;
template <> inline constexpr std::size_t RecordSize<IfThenElseRec> = IfThenElseRecSize;
template <> inline constexpr std::size_t RecordSize<FanRec> = FanRecSize;
template <> inline constexpr std::size_t RecordSize<MotorRec> = MotorRecSize;
template <> inline constexpr std::size_t RecordSize<MoodStepRec> = MoodStepRecSize;
template <> inline constexpr std::size_t RecordSize<LocalMoodRec> = LocalMoodRecSize;
template <> inline constexpr std::size_t RecordSize<TimedMoodStepRec> = TimedMoodStepRecSize;
template <> inline constexpr std::size_t RecordSize<TimedLocalMoodRec> = TimedLocalMoodRecSize;
template <> inline constexpr std::size_t RecordSize<GeneralMoodRec> = GeneralMoodRecSize;
template <> inline constexpr std::size_t RecordSize<SensorRec> = SensorRecSize;
template <> inline constexpr std::size_t RecordSize<SystemSettingsRec> = SystemSettingsRecSize;
template <> inline constexpr std::size_t RecordSize<ModemSettingsRec> = ModemSettingsRecSize;
template <> inline constexpr std::size_t RecordSize<ConditionRec> = ConditionRecSize;
template <> inline constexpr std::size_t RecordSize<NoActionTimerRec> = NoActionTimerRecSize;
template <> inline constexpr std::size_t RecordSize<MessageRec> = MessageRecSize;
template <> inline constexpr std::size_t RecordSize<OutputRec> = OutputRecSize;
template <> inline constexpr std::size_t RecordSize<ModuleRec> = ModuleRecSize;
template <> inline constexpr std::size_t RecordSize<ProcessFunctionRec> = ProcessFunctionRecSize;
template <> inline constexpr std::size_t RecordSize<NameRec> = NameRecSize;

// Appends bytes to a vector.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void U8(std::uint8_t v) { out_.push_back(v); }
    void I16(std::int16_t v);     // little-endian
    void I32(std::int32_t v);     // little-endian
    void I16BE(std::int16_t v);   // high byte first
    void Bytes(std::span<const std::uint8_t> bytes);
    void Chars(std::string_view chars);
    template <std::size_t N> void Txt(const Text<N>& t) { Chars(t.Raw()); }
    template <std::size_t N> void U8s(const std::array<std::uint8_t, N>& a) { Bytes(a); }

    std::size_t Size() const { return out_.size(); }

private:
    std::vector<std::uint8_t>& out_;
};

// Reads bytes from a span with bounds checks. A read past the end fails: the target keeps its value, the
// reader is marked failed and every later read fails too, so a decoder never reads outside the input.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}

    bool U8(std::uint8_t& v);
    bool I16(std::int16_t& v);    // little-endian
    bool I32(std::int32_t& v);    // little-endian
    bool I16BE(std::int16_t& v);  // high byte first
    bool Bytes(std::span<std::uint8_t> out);
    template <std::size_t N> bool Txt(Text<N>& t) {
        if (!Has(N)) return Fail();
        for (std::size_t i = 0; i < N; ++i) t.Chars[i] = static_cast<char>(in_[pos_ + i]);
        pos_ += N;
        return true;
    }
    template <std::size_t N> bool U8s(std::array<std::uint8_t, N>& a) { return Bytes(a); }
    bool Skip(std::size_t n);

    // The next n bytes, moving past them; nullptr, with the reader unchanged, when fewer than n remain.
    // Lets a decoder check a whole record once and then read its fields without a check each.
    const std::uint8_t* Take(std::size_t n) {
        if (!Has(n)) return nullptr;
        const std::uint8_t* p = in_.data() + pos_;
        pos_ += n;
        return p;
    }

    bool Ok() const { return !failed_; }
    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return failed_ ? 0 : in_.size() - pos_; }

private:
    bool Has(std::size_t n) const { return !failed_ && in_.size() - pos_ >= n; }
    bool Fail() {
        failed_ = true;
        return false;
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Encoders append exactly RecordSize<T> bytes.
void Encode(ByteWriter& w, const RoomRec& r);
void Encode(ByteWriter& w, const NotConnectedRec& r);
void Encode(ByteWriter& w, const ButtonRec& r);
void Encode(ByteWriter& w, const InterfaceRec& r);
void Encode(ByteWriter& w, const AudioZoneRec& r);
void Encode(ByteWriter& w, const TransparentRec& r);
void Encode(ByteWriter& w, const TimedFunctionRec& r);
void Encode(ByteWriter& w, const IfThenElseRec& r);
void Encode(ByteWriter& w, const FanRec& r);
void Encode(ByteWriter& w, const MotorRec& r);
void Encode(ByteWriter& w, const MoodStepRec& r);
void Encode(ByteWriter& w, const LocalMoodRec& r);
void Encode(ByteWriter& w, const TimedMoodStepRec& r);
void Encode(ByteWriter& w, const TimedLocalMoodRec& r);
void Encode(ByteWriter& w, const GeneralMoodRec& r);
void Encode(ByteWriter& w, const SensorRec& r);
void Encode(ByteWriter& w, const SystemSettingsRec& r);
void Encode(ByteWriter& w, const ModemSettingsRec& r);
void Encode(ByteWriter& w, const ConditionRec& r);
void Encode(ByteWriter& w, const NoActionTimerRec& r);
void Encode(ByteWriter& w, const MessageRec& r);
void Encode(ByteWriter& w, const OutputRec& r);
void Encode(ByteWriter& w, const ModuleRec& r);
void Encode(ByteWriter& w, const ProcessFunctionRec& r);
void Encode(ByteWriter& w, const NameRec& r);

// Decoders read RecordSize<T> bytes field by field. When the input ends inside the record, the fields read
// so far are set, the rest keep their values, and the result is false.
bool Decode(ByteReader& rd, RoomRec& r);
bool Decode(ByteReader& rd, NotConnectedRec& r);
bool Decode(ByteReader& rd, ButtonRec& r);
bool Decode(ByteReader& rd, InterfaceRec& r);
bool Decode(ByteReader& rd, AudioZoneRec& r);
bool Decode(ByteReader& rd, TransparentRec& r);
bool Decode(ByteReader& rd, TimedFunctionRec& r);
bool Decode(ByteReader& rd, IfThenElseRec& r);
bool Decode(ByteReader& rd, FanRec& r);
bool Decode(ByteReader& rd, MotorRec& r);
bool Decode(ByteReader& rd, MoodStepRec& r);
bool Decode(ByteReader& rd, LocalMoodRec& r);
bool Decode(ByteReader& rd, TimedMoodStepRec& r);
bool Decode(ByteReader& rd, TimedLocalMoodRec& r);
bool Decode(ByteReader& rd, GeneralMoodRec& r);
bool Decode(ByteReader& rd, SensorRec& r);
bool Decode(ByteReader& rd, SystemSettingsRec& r);
bool Decode(ByteReader& rd, ModemSettingsRec& r);
bool Decode(ByteReader& rd, ConditionRec& r);
bool Decode(ByteReader& rd, NoActionTimerRec& r);
bool Decode(ByteReader& rd, MessageRec& r);
bool Decode(ByteReader& rd, OutputRec& r);
bool Decode(ByteReader& rd, ModuleRec& r);
bool Decode(ByteReader& rd, ProcessFunctionRec& r);
bool Decode(ByteReader& rd, NameRec& r);

// Decodes consecutive records, as Decode on each in turn; false when the input ends before the last one.
// Defined for every record type above.
template <class Rec> bool DecodeAll(ByteReader& rd, std::span<Rec> records);

// Convenience: the bytes of one record.
template <class T> std::vector<std::uint8_t> EncodeRecord(const T& r) {
    std::vector<std::uint8_t> out;
    out.reserve(RecordSize<T>);
    ByteWriter w(out);
    Encode(w, r);
    return out;
}

// Convenience: decodes one record from the start of bytes; false when bytes is too short.
template <class T> bool DecodeRecord(std::span<const std::uint8_t> bytes, T& r) {
    ByteReader rd(bytes);
    return Decode(rd, r);
}

}  // namespace zeb
