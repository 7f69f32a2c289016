/*
 * Converts installation records to and from their byte layout in the configuration file. Each
 * record type has one field list, FieldsOf, and small visitor structs walk it to write, read,
 * count bytes or compare the memory layout, so these all follow the same order. Decoding first
 * tries to take a whole record, or a whole run of them, from the reader and then reads without
 * further checks. Only when the input is too short does it fall back to checked reads field by
 * field, which keep what came before the cut.
 */
#include "model/RecordCodec.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zeb {

// Working on the unsigned value keeps the shifts free of sign extension: -2 becomes 0xFFFE and is
// written as FE FF.
void ByteWriter::I16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out_.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out_.push_back(static_cast<std::uint8_t>(u >> 8));
}

void ByteWriter::I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Writes the lowest byte first whatever the byte order of the machine: 0x01020304 goes out as
    // 04 03 02 01.
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
}

void ByteWriter::I16BE(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out_.push_back(static_cast<std::uint8_t>(u >> 8));
    out_.push_back(static_cast<std::uint8_t>(u & 0xFF));
}

void ByteWriter::Bytes(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::Chars(std::string_view chars) {
    for (char c : chars) out_.push_back(static_cast<std::uint8_t>(c));
}

bool ByteReader::U8(std::uint8_t& v) {
    // Has is false once the reader has failed, so one short read makes all later ones fail, even
    // those that would fit in the bytes left.
    if (!Has(1)) return Fail();
    v = in_[pos_++];
    return true;
}

bool ByteReader::I16(std::int16_t& v) {
    if (!Has(2)) return Fail();
    // The low byte comes first, so 34 12 gives 0x1234. The step through uint16_t lets FE FF come
    // back as -2.
    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8)));
    pos_ += 2;
    return true;
}

bool ByteReader::I32(std::int32_t& v) {
    if (!Has(4)) return Fail();
    std::uint32_t u = 0;
    // Starts at the highest byte, stored last, and shifts it up as the lower ones follow.
    for (int i = 3; i >= 0; --i) u = (u << 8) | in_[pos_ + static_cast<std::size_t>(i)];
    v = static_cast<std::int32_t>(u);
    pos_ += 4;
    return true;
}

bool ByteReader::I16BE(std::int16_t& v) {
    if (!Has(2)) return Fail();
    v = static_cast<std::int16_t>(static_cast<std::uint16_t>((in_[pos_] << 8) | in_[pos_ + 1]));
    pos_ += 2;
    return true;
}

bool ByteReader::Bytes(std::span<std::uint8_t> out) {
    // The full length is checked before the first byte is copied, so a failed call leaves out
    // untouched and the position where it was.
    if (!Has(out.size())) return Fail();
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = in_[pos_ + i];
    pos_ += out.size();
    return true;
}

bool ByteReader::Skip(std::size_t n) {
    if (!Has(n)) return Fail();
    pos_ += n;
    return true;
}

namespace {

// Each record's field order is written once, in FieldsOf(); the writer and the readers walk it.
#define ZEB_FIELDS(Rec, ...)                                                 \
    template <class F> constexpr void FieldsOf(F&& f, Rec& r) { __VA_ARGS__; } \
    template <class F> constexpr void FieldsOf(F&& f, const Rec& r) { __VA_ARGS__; }

// The order in these lists is the order in the file, so moving, adding or dropping a field changes
// the format. The macro makes an overload for const records, used when writing or inspecting, and
// one for mutable records, used when reading. A visitor must accept each field type that occurs.
ZEB_FIELDS(RoomRec, f(r.Name); f(r.AudioZone); f(r.SensorZones))
ZEB_FIELDS(NotConnectedRec, f(r.Name); f(r.Reserved); f(r.ReservedValue))
ZEB_FIELDS(ButtonRec, f(r.ShortKind); f(r.ShortNumber); f(r.LongKind); f(r.LongNumber); f(r.Comment);
           f(r.EngravingTop); f(r.EngravingBottom))
ZEB_FIELDS(InterfaceRec, f(r.Name); f(r.Type); f(r.AudioZoneIr); f(r.SensorZone); f(r.Buttons))
ZEB_FIELDS(AudioZoneRec, f(r.ZoneType); f(r.SystemZone); f(r.Name))
ZEB_FIELDS(TransparentRec, f(r.Name); f(r.TargetKind); f(r.TargetNumber))
ZEB_FIELDS(TimedFunctionRec, f(r.TargetKind); f(r.TargetNumber); f(r.Level); f(r.Delay); f(r.Name))
ZEB_FIELDS(IfThenElseRec, f(r.Name); f(r.CondKind); f(r.CondNumber); f(r.ThenKind); f(r.ThenNumber);
           f(r.ThenLevel); f(r.ElseKind); f(r.ElseNumber); f(r.ElseLevel))
ZEB_FIELDS(FanRec, f(r.LightKind); f(r.LightNumber); f(r.LightLevel); f(r.FanRelay); f(r.Delay); f(r.Name);
           f(r.Mode))
ZEB_FIELDS(MotorRec, f(r.DirectionRelay); f(r.PowerOutput); f(r.RunTime); f(r.Name); f(r.Reserved))
ZEB_FIELDS(MoodStepRec, f(r.Kind); f(r.Number); f(r.Level))
ZEB_FIELDS(LocalMoodRec, f(r.Steps); f(r.Toggle); f(r.Name); f(r.Room); f(r.Icon))
ZEB_FIELDS(TimedMoodStepRec, f(r.Kind); f(r.Number); f(r.Level); f(r.Delay))
ZEB_FIELDS(TimedLocalMoodRec, f(r.Repeat); f(r.Steps); f(r.Name); f(r.Room); f(r.Icon))
ZEB_FIELDS(GeneralMoodRec, f(r.RelayState); f(r.DimmerState); f(r.Extras); f(r.Name); f(r.Room); f(r.Icon))
ZEB_FIELDS(SensorRec, f(r.Type); f(r.DayValue); f(r.NightValue); f(r.HeatOutput); f(r.CoolOutput);
           f(r.AnalogOutput); f(r.Name))
ZEB_FIELDS(SystemSettingsRec, f(r.BaudRate); f(r.SiteName); f(r.SiteAddress1); f(r.SiteAddress2);
           f(r.InstallerName); f(r.InstallerAddress1); f(r.InstallerAddress2); f(r.LanguageOffset);
           f(r.RelayDelay); f(r.LongPress); f(r.Workdays); f(r.HeatingType); f(r.CoolingType);
           f(r.HeatCoolDelta); f(r.FrostTemperature); f(r.AnalogDelta); f(r.HumidityHysteresis);
           f(r.LightHysteresis); f(r.IdCodeChars); f(r.IdCodeDigits); f(r.StartKind); f(r.StartNumber);
           f(r.SummerTimeAuto); f(r.Reserved))
ZEB_FIELDS(ModemSettingsRec, f(r.UseModem); f(r.ModemType); f(r.InitString); f(r.PhoneNumber);
           f(r.CallBackNumber))
ZEB_FIELDS(ConditionRec, f(r.Name); f(r.TermKind); f(r.TermNumber); f(r.TermLevel); f(r.TermOperator))
ZEB_FIELDS(NoActionTimerRec, f(r.ServiceKind); f(r.ServiceNumber); f(r.Reserved); f(r.Delay))
ZEB_FIELDS(MessageRec, f(r.Name); f(r.Line1); f(r.Line2); f(r.Interface); f(r.Beeps))
ZEB_FIELDS(OutputRec, f(r.Name); f(r.Icon); f(r.Power); f(r.Time); f(r.Room); f(r.Reserved1); f(r.Reserved2))
ZEB_FIELDS(ModuleRec, f(r.Name); f(r.Type); f(r.Base); f(r.Outputs))
ZEB_FIELDS(ProcessFunctionRec, f(r.Name); f(r.MonitorKind); f(r.MonitorNumber); f(r.MonitorLevel);
           f(r.Effect); f(r.ActionKind); f(r.ActionNumber); f(r.ActionLevel))
ZEB_FIELDS(NameRec, f(r.Name))

#undef ZEB_FIELDS

struct Out {
    ByteWriter& w;
    void operator()(const std::uint8_t& v) { w.U8(v); }
    void operator()(const std::int16_t& v) { w.I16(v); }
    void operator()(const std::int32_t& v) { w.I32(v); }
    // Text and std::array are class types too, but their overloads are more specialized than the
    // one for records below, so they are preferred.
    template <std::size_t N> void operator()(const Text<N>& t) { w.Txt(t); }
    template <class T, std::size_t N> void operator()(const std::array<T, N>& a) {
        for (const auto& e : a) (*this)(e);
    }
    // A nested record goes back through its own Encode, which appends its fields in place with no
    // header or length.
    template <class R> requires std::is_class_v<R> void operator()(const R& r) { Encode(w, r); }
};

// Reads field by field with a bounds check each; used when the input may end inside the record.
struct In {
    // The results of the reads are ignored here: the reader remembers a failure, later fields then
    // keep their values, and Decode reports rd.Ok() at the end.
    ByteReader& rd;
    void operator()(std::uint8_t& v) { rd.U8(v); }
    void operator()(std::int16_t& v) { rd.I16(v); }
    void operator()(std::int32_t& v) { rd.I32(v); }
    template <std::size_t N> void operator()(Text<N>& t) { rd.Txt(t); }
    template <class T, std::size_t N> void operator()(std::array<T, N>& a) {
        for (std::size_t i = 0; i < N; ++i) (*this)(a[i]);
    }
    // A nested record that still fits is taken whole by its own Decode; only the one containing
    // the cut is read field by field.
    template <class R> requires std::is_class_v<R> void operator()(R& r) { Decode(rd, r); }
};

// Reads from bytes already known to hold the whole record, so no field needs a check of its own.
struct InWhole {
    // Moves forward with each field. Nothing here knows where the input ends, so the caller must
    // first have taken at least the bytes the field list consumes.
    const std::uint8_t* p;
    void operator()(std::uint8_t& v) { v = *p++; }
    void operator()(std::int16_t& v) {
        v = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
        p += 2;
    }
    void operator()(std::int32_t& v) {
        const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        v = static_cast<std::int32_t>(u);
        p += 4;
    }
    template <std::size_t N> void operator()(Text<N>& t) {
        std::memcpy(t.Chars.data(), p, N);
        p += N;
    }
    // More specialized than the general array overload, so byte arrays are copied in one block
    // rather than element by element.
    template <std::size_t N> void operator()(std::array<std::uint8_t, N>& a) {
        std::memcpy(a.data(), p, N);
        p += N;
    }
    template <class T, std::size_t N> void operator()(std::array<T, N>& a) {
        for (auto& e : a) (*this)(e);
    }
    // Nested records are walked with this same visitor, so the pointer simply runs on through
    // them.
    template <class R> requires std::is_class_v<R> void operator()(R& r) { FieldsOf(*this, r); }
};

// Adds up the encoded size of a record from its field list; checks RecordSize<T> at compile time, which the
// whole-record read relies on.
struct Count {
    // Counts stored bytes, not sizeof, so padding in the struct does not enter the sum.
    std::size_t n = 0;
    constexpr void operator()(const std::uint8_t&) { n += 1; }
    constexpr void operator()(const std::int16_t&) { n += 2; }
    constexpr void operator()(const std::int32_t&) { n += 4; }
    template <std::size_t N> constexpr void operator()(const Text<N>&) { n += N; }
    template <class T, std::size_t N> constexpr void operator()(const std::array<T, N>& a) {
        for (const auto& e : a) (*this)(e);
    }
    template <class R> requires std::is_class_v<R> constexpr void operator()(const R& r) { FieldsOf(*this, r); }
};

// The values in the record do not matter, because the size follows from the field types alone.
// That lets the sum be a constant that static_assert can compare with RecordSize.
template <class Rec> constexpr std::size_t CountedSize() {
    Rec r{};
    Count count;
    FieldsOf(count, r);
    return count.n;
}


// Finds whether a record's struct holds its fields exactly as the file does: byte fields only (Byte, Text*n,
// Byte arrays and records of those), in file order, with nothing between them. Checked on a real record by
// the fields' addresses, so nothing is assumed about how the compiler lays the struct out.
class LayoutCheck {
public:
    // The first field is expected at the very start of the record, so the check begins at the
    // record's own address.
    explicit LayoutCheck(const void* record) : next_(reinterpret_cast<std::uintptr_t>(record)) {}
    bool AsStored() const { return asStored_; }

    void operator()(const std::uint8_t& v) { Field(&v, 1); }
    void operator()(const std::int16_t&) { asStored_ = false; }  // stored little-endian, whatever the machine
    void operator()(const std::int32_t&) { asStored_ = false; }
    template <std::size_t N> void operator()(const Text<N>& t) { Field(t.Chars.data(), N); }
    template <std::size_t N> void operator()(const std::array<std::uint8_t, N>& a) { Field(a.data(), N); }
    template <class T, std::size_t N> void operator()(const std::array<T, N>& a) {
        for (const auto& e : a) (*this)(e);
    }
    template <class R> requires std::is_class_v<R> void operator()(const R& r) { FieldsOf(*this, r); }

private:
    // Compares where a field lies with where the file order would put it, then moves the
    // expectation on by the field's size. If a 50-byte text starts at offset 0, the next field
    // must be at offset 50; a gap or a swapped order clears the flag, and nothing sets it again.
    void Field(const void* field, std::size_t size) {
        if (reinterpret_cast<std::uintptr_t>(field) != next_) asStored_ = false;
        next_ += size;
    }

    std::uintptr_t next_;
    bool asStored_ = true;
};

// True when records of type Rec are held in memory byte for byte as in the file, so that a run of them can
// be read with one copy. Worked out once per type.
template <class Rec> bool StoredAsInFile() {
    // A function-local static in a template gives each record type its own result, computed on the
    // first call; the language makes that initialization thread-safe.
    static const bool asStored = [] {
        if constexpr (!std::is_trivially_copyable_v<Rec>) {
            return false;
        } else {
            // Catches padding after the last field, which the address check cannot see and which
            // would shift every following record in a block copy.
            if (sizeof(Rec) != RecordSize<Rec>) return false;
            const Rec sample{};
            LayoutCheck check(&sample);
            FieldsOf(check, sample);
            return check.AsStored();
        }
    }();
    return asStored;
}

}  // namespace

template <class Rec> bool DecodeAll(ByteReader& rd, std::span<Rec> records) {
    // Tries the whole run at once: ten ButtonRec need 680 bytes. On success the reader already
    // stands behind the run; on failure it has not moved, so the fallback below starts at the same
    // byte.
    if (const std::uint8_t* whole = rd.Take(records.size() * RecordSize<Rec>)) {
        if constexpr (std::is_trivially_copyable_v<Rec>) {
            if (StoredAsInFile<Rec>()) {
                // StoredAsInFile has established that sizeof equals RecordSize, so size_bytes() is
                // exactly the number of bytes taken.
                std::memcpy(records.data(), whole, records.size_bytes());
                return true;
            }
        }
        // One visitor serves all the records; its pointer carries over from the end of one to the
        // start of the next.
        InWhole in{whole};
        for (Rec& r : records) FieldsOf(in, r);
        return true;
    }
    // Records before the cut are still decoded in full. With 150 bytes left for three OutputRec of
    // 57, two are complete, the third gets the leading fields that fit in the last 36 bytes, and
    // the result is false. Records after the cut keep their values.
    for (Rec& r : records) Decode(rd, r);
    return rd.Ok();
}

// A record that lies whole in the input is read without a check per field; one that the input cuts short
// is read field by field, so that the fields before the cut are still set.
#define ZEB_CODEC(Rec)                                                     \
    void Encode(ByteWriter& w, const Rec& r) {                             \
        Out out{w};                                                        \
        FieldsOf(out, r);                                                  \
    }                                                                      \
    bool Decode(ByteReader& rd, Rec& r) {                                  \
        static_assert(CountedSize<Rec>() == RecordSize<Rec>);              \
        if (const std::uint8_t* whole = rd.Take(RecordSize<Rec>)) {        \
            InWhole in{whole};                                             \
            FieldsOf(in, r);                                               \
            return true;                                                   \
        }                                                                  \
        In in{rd};                                                         \
        FieldsOf(in, r);                                                   \
        return rd.Ok();                                                    \
    }                                                                      \
    template bool DecodeAll(ByteReader& rd, std::span<Rec> records);

// Each line defines Encode and Decode for one record type and instantiates DecodeAll for it, which
// is needed because the template body is visible only in this source file. The static_assert stops
// the build when a field list and its RecordSize disagree, since the unchecked read would
// otherwise run past the taken bytes or leave the next record misaligned. A new record type needs
// its field list, its size, its declarations in the header and a line here.
ZEB_CODEC(RoomRec)
ZEB_CODEC(NotConnectedRec)
ZEB_CODEC(ButtonRec)
ZEB_CODEC(InterfaceRec)
ZEB_CODEC(AudioZoneRec)
ZEB_CODEC(TransparentRec)
ZEB_CODEC(TimedFunctionRec)
ZEB_CODEC(IfThenElseRec)
ZEB_CODEC(FanRec)
ZEB_CODEC(MotorRec)
ZEB_CODEC(MoodStepRec)
ZEB_CODEC(LocalMoodRec)
ZEB_CODEC(TimedMoodStepRec)
ZEB_CODEC(TimedLocalMoodRec)
ZEB_CODEC(GeneralMoodRec)
ZEB_CODEC(SensorRec)
ZEB_CODEC(SystemSettingsRec)
ZEB_CODEC(ModemSettingsRec)
ZEB_CODEC(ConditionRec)
ZEB_CODEC(NoActionTimerRec)
ZEB_CODEC(MessageRec)
ZEB_CODEC(OutputRec)
ZEB_CODEC(ModuleRec)
ZEB_CODEC(ProcessFunctionRec)
ZEB_CODEC(NameRec)

#undef ZEB_CODEC

}  // namespace zeb
