/*
 * Reads old records field by field straight into the current ones, so the order of the read calls
 * is the file layout and must not change. The passes over the keys work on interfaces that have
 * already been read, and CountFor tells a body reader how many records a section has for the model
 * set in the installation.
 */
#include "configfile/OldLayouts.h"

namespace zeb::oldformat {

std::string Chars(ByteReader& in, std::size_t n) {
    // The result has n characters even when the image ends early; the rest are then zero bytes.
    std::string s(n, '\0');
    for (auto& ch : s) ch = static_cast<char>(U8(in));
    return s;
}

std::string TrimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    // Empty or all-blank text gives an empty string. Otherwise "  ab " has first 2 and last 3, so
    // 2 characters are kept. Zero bytes are not blanks and stay.
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

Byte IconFromLetter(Byte letter) {
    if (letter == 'L') return DeviceType::Light;
    if (letter == 'S') return DeviceType::Device;
    return DeviceType::NotVisible;
}

void ReadMotorRec54(ByteReader& in, MotorRec& r) {
    r.DirectionRelay = U8(in);
    r.PowerOutput = U8(in);
    r.RunTime = I16(in);
    Txt(in, r.Name);
    r.Reserved = 0;
}

void ReadLocalMoodRec81(ByteReader& in, LocalMoodRec& r) {
    for (auto& s : r.Steps) {
        s.Kind = U8(in);
        s.Number = U8(in);
        s.Level = U8(in);
    }
    r.Toggle = U8(in);
    Txt(in, r.Name);
    r.Room = 0;
    r.Icon = DeviceType::Mood;
}

void ReadTimedLocalMoodRec101(ByteReader& in, TimedLocalMoodRec& r) {
    r.Repeat = U8(in);
    for (auto& s : r.Steps) {
        s.Kind = U8(in);
        s.Number = U8(in);
        s.Level = U8(in);
        s.Delay = I16(in);
    }
    Txt(in, r.Name);
    r.Room = 0;
    r.Icon = DeviceType::Mood;
}

void ReadGeneralMoodRec366(ByteReader& in, GeneralMoodRec& r) {
    // The bound is the old layout's, not the array's size; a longer loop would take the dimmer
    // bytes that follow for relays.
    for (std::size_t i = 0; i <= 176; ++i) r.RelayState[i] = U8(in);  // 177..184 keep their value
    for (auto& d : r.DimmerState) d = U8(in);
    for (auto& e : r.Extras) {
        e.Kind = U8(in);
        e.Number = U8(in);
        e.Level = U8(in);
    }
    Txt(in, r.Name);
    r.Room = 0;
    r.Icon = DeviceType::Mood;
}

void ReadModuleRec484(ByteReader& in, ModuleRec& r) {
    Txt(in, r.Name);
    r.Type = U8(in);
    r.Base = U8(in);
    for (auto& o : r.Outputs) {
        Txt(in, o.Name);
        o.Icon = IconFromLetter(U8(in));
        o.Power = I16(in);
        o.Time = U8(in);
        o.Reserved1 = 0;
        o.Reserved2 = 0;
    }
}

void ReadSystemSettingsRec340(ByteReader& in, SystemSettingsRec& r, bool withStart) {
    r.BaudRate = I32(in);
    // The order of this list is the order of the texts in the file.
    for (NameText* t : {&r.SiteName, &r.SiteAddress1, &r.SiteAddress2, &r.InstallerName, &r.InstallerAddress1,
                        &r.InstallerAddress2})
        Txt(in, *t);
    r.LanguageOffset = I32(in);
    r.RelayDelay = U8(in);
    r.LongPress = U8(in);
    for (auto& d : r.Workdays) d = U8(in);
    r.HeatingType = U8(in);
    r.CoolingType = U8(in);
    r.HeatCoolDelta = U8(in);
    r.FrostTemperature = U8(in);
    r.AnalogDelta = U8(in);
    r.HumidityHysteresis = U8(in);
    r.LightHysteresis = U8(in);
    for (auto& c : r.IdCodeChars) c = U8(in);
    for (auto& d : r.IdCodeDigits) d = U8(in);
    if (withStart) {
        r.StartKind = U8(in);
        r.StartNumber = U8(in);
        // Set only in this branch; without the start fields SummerTimeAuto keeps the value it had.
        r.SummerTimeAuto = 255;
    } else {
        r.StartKind = 0;
        r.StartNumber = 0;
    }
}

void ReadOptionRec14(ByteReader& in, SystemSettingsRec& r) {
    // These bytes must be passed over so that the 14th is taken and the next record starts in the
    // right place.
    in.Skip(13);
    r.LongPress = U8(in);
}

KeyZoneNames ReadKeyZoneNames(ByteReader& in) {
    KeyZoneNames names;
    for (auto& n : names) Txt(in, n);
    return names;
}

namespace {

// New low six bits of the long function, by the low six bits of the short function; 0 = unchanged.
Byte LongKindFor(Byte shortKind) {
    switch (shortKind) {
        case 2: return 16;
        // An equal pair such as 6 to 6 differs from the default: the long function still takes
        // over the short number.
        case 6: return 6;
        case 21: return 26;
        case 22: return 25;
        case 30: return 30;
        case 32: return 32;
        case 33: return 33;
        case 36: return 45;
        case 37: return 46;
        case 38: return 47;
        case 39: return 48;
        case 40: return 49;
        case 41: return 43;
        case 42: return 35;
        default: return 0;
    }
}

template <class F>
void ForEachKey(Installation& inst, F&& f) {
    for (auto& itf : inst.Interfaces)
        for (std::size_t k = 0; k < itf.Buttons.size(); ++k) f(itf.Buttons[k], k);
}

}  // namespace

void LongFunctionPass(Installation& inst) {
    ForEachKey(inst, [](ButtonRec& b, std::size_t) {
        const Byte shortKind = b.ShortKind & KindBits;
        if (shortKind == 11 || shortKind == 12) {
            // The whole byte is cleared here, flag bits included, unlike in the branch below.
            b.LongKind = 0;
            b.LongNumber = 0;
        } else if (const Byte kind = LongKindFor(shortKind)) {
            // The flag bits come from the old long kind, not from the short one. With long kind
            // 0x85 and short kind 21 the result is 0x80 | 26 = 0x9A.
            b.LongKind = static_cast<Byte>((b.LongKind & 0xC0) | kind);
            b.LongNumber = b.ShortNumber;
        }
    });
}

void KindPass(Installation& inst) {
    ForEachKey(inst, [](ButtonRec& b, std::size_t) {
        // For example 0x51 (flag 0x40, kind 17) becomes 0x46; LongNumber is left alone.
        if ((b.LongKind & KindBits) == 17) b.LongKind = static_cast<Byte>((b.LongKind & 0xC0) | 6);
    });
}

void ZoneNamePass(Installation& inst, const KeyZoneNames& names) {
    ForEachKey(inst, [&](ButtonRec& b, std::size_t k) {
        // The name is chosen by key position k, the same for every interface, while the zone is
        // chosen by the key's long number.
        if ((b.LongKind & KindBits) == 61) inst.SecurityZoneNames[b.LongNumber].Name = names[k];
    });
}

int CountFor(const Installation& inst, const std::array<int, 5>& row) {
    // A model past the row uses entry 3. With OldSensorRecords model 1 gives 16, while model 0
    // gives -1 and so MaxSensors.
    const int n = row[inst.CentralModel < row.size() ? inst.CentralModel : 3];
    return n < 0 ? inst.ModelLimits.MaxSensors : n;
}

}  // namespace zeb::oldformat
