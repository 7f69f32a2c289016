/*
 * Builds whole installations in memory: one as a reset leaves it, and one filled on top of that
 * with random but valid values. The values come from one seeded generator that is passed through
 * the tables in a fixed order, so in the same build a model and a seed give the same installation
 * again. Adding, removing or moving a draw therefore changes the values drawn after it. References
 * to other elements are drawn as kind and number pairs, whose number range follows from the kind
 * and the model's limits.
 */
#include "tests/support/TablesFixture.h"

#include <random>
#include <string>
#include <vector>

#include "model/ModelSetup.h"
#include "model/Models.h"
#include "model/Reset.h"

namespace zebtest {

using namespace zeb;

namespace {

// A reference to an element the model has, as a (kind, number) pair that the data blocks can list.
struct Ref {
    int kind;
    int number;
};

// Keeps a reference to the limits, not a copy, so the installation they belong to must outlive it.
// Its generator moves on with each draw, including those made inside Target and KeyFunction.
class Filler {
public:
    Filler(const ModelLimitsRec& lim, std::uint32_t seed) : lim_(lim), rng_(seed) {}

    // Both ends are included and lo must not be above hi, so a limit used as the upper end of a
    // range from 1 must be at least 1.
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    Byte AnyByte() { return static_cast<Byte>(Between(0, 255)); }

    // An element that a key, a step or a function may switch.
    Ref Target() {
        // The number's base depends on the kind: kinds 1, 2, 24 to 26 and 36 to 42 count from 1,
        // the others from 0. That is why kind 15 stops at MaxFlags - 1 while kind 1 runs up to
        // MaxRelays itself.
        switch (Between(0, 11)) {
            case 0: return {1, Between(1, lim_.MaxRelays)};
            case 1: return {2, Between(1, lim_.MaxDimmers)};
            case 2: return {3, Between(0, 9)};
            case 3: return {8, Between(0, 99)};
            case 4: return {9, Between(0, 9)};
            case 5: return {10, Between(0, 19)};
            case 6: return {14, Between(0, 5)};
            case 7: return {15, Between(0, lim_.MaxFlags - 1)};
            case 8: return {Between(24, 26), Between(1, lim_.MaxSensors)};
            case 9: return {Between(36, 42), Between(1, lim_.MaxAudioZones)};
            case 10: return {54, Between(0, 9)};
            default: return {53, Between(0, 1)};
        }
    }
    // A key's short-press function: a direct element or a function that leads to one.
    Ref KeyFunction() {
        // Draws 6 and 7 both fall to Target, so about a quarter of the keys get a direct element.
        // The kinds listed here do not occur in Target, so a record filled from Target never
        // refers to another function.
        switch (Between(0, 7)) {
            case 0: return {4, Between(0, lim_.MaxIfThenElses - 1)};
            case 1: return {Between(0, 1) ? 5 : 12, Between(0, lim_.MaxTimedFunctions - 1)};
            case 2: return {Between(0, 1) ? 6 : 55, Between(0, lim_.MaxMotors - 1)};
            case 3: return {7, Between(0, 9)};
            case 4: return {11, Between(0, 24)};
            case 5: return {Between(21, 22), Between(0, lim_.MaxSensors)};
            default: return Target();
        }
    }
    std::string Name(const std::string& prefix, int i) { return prefix + " " + std::to_string(i); }

private:
    const ModelLimitsRec& lim_;
    std::mt19937 rng_;
};

}  // namespace

// FullInstallation starts from this as well, so a field it does not assign keeps the value the
// reset gave it.
Installation EmptyInstallation(int model) {
    Installation inst;
    SetModel(inst, model);
    ResetInstallation(inst, AppStateRec{});
    return inst;
}

Installation FullInstallation(int model, std::uint32_t seed) {
    Installation inst = EmptyInstallation(model);
    // Refers into the installation being filled, so the model must not be set again below this
    // point.
    const ModelLimitsRec& lim = inst.ModelLimits;
    Filler f(lim, seed);

    // Output modules: relay blocks, then dimmer blocks, then the four motor interfaces block 11 covers,
    // while slots last; every module on its own block.
    struct Plan { Byte type; int blocks; };
    // Each module carries eight outputs, hence the division: 64 relays give 8 blocks, and a
    // remainder below eight gets no module.
    const Plan plans[] = {{111, lim.MaxRelays / 8}, {131, lim.MaxDimmers / 8}, {201, 4}};
    int slot = 0;
    for (const auto& plan : plans) {
        // The slot runs on across the plans while the block starts again at 0. With 64 relays and
        // 32 dimmers, slots 0 to 7 take relay blocks 0 to 7 and slots 8 to 11 take dimmer blocks 0
        // to 3.
        for (int b = 0; b < plan.blocks && slot < lim.MaxModules; ++b, ++slot) {
            auto& m = inst.Modules[static_cast<size_t>(slot)];
            m.Name = f.Name("Module", slot);
            m.Type = plan.type;
            m.Base = static_cast<Byte>(b);
            for (int p = 0; p < 8; ++p) {
                auto& o = m.Outputs[static_cast<size_t>(p)];
                o.Name = f.Name("Output", slot * 8 + p);
                o.Icon = static_cast<Byte>(f.Between(0, 6));
                o.Power = static_cast<Integer>(f.Between(0, 32767));
                o.Room = static_cast<Byte>(f.Between(0, 14));
                // Type 111 gets 0 without a draw; the other types get at least 1.
                o.Time = plan.type == 111 ? 0 : static_cast<Byte>(f.Between(1, 255));
            }
        }
    }

    // MaxInterfaceAddress is itself a valid address, so the loop includes it and fills one record
    // more than its value.
    for (int i = 0; i <= lim.MaxInterfaceAddress; ++i) {
        auto& r = inst.Interfaces[static_cast<size_t>(i)];
        r.Name = f.Name("Panel", i);
        r.Type = static_cast<Byte>(f.Between(1, 29));
        // The zone sits above a one-bit flag: zone 5 with the flag set is stored as 11.
        r.AudioZoneIr = static_cast<Byte>((f.Between(0, lim.MaxAudioZones) << 1) | f.Between(0, 1));
        r.SensorZone = static_cast<Byte>(f.Between(0, lim.MaxSensors));
        for (auto& b : r.Buttons) {
            const Ref shortFn = f.KeyFunction();
            const Ref longFn = f.Target();
            // The kind takes the low six bits, which is enough because the highest kind drawn is
            // 55. The two bits above hold a separate value from 0 to 3: kind 55 with value 2 is
            // stored as 183.
            b.ShortKind = static_cast<Byte>(shortFn.kind | (f.Between(0, 3) << 6));
            b.ShortNumber = static_cast<Byte>(shortFn.number);
            // Only bit 6 is added here and bit 7 stays clear: kind 54 with the bit set is stored
            // as 118.
            b.LongKind = static_cast<Byte>(longFn.kind | (f.Between(0, 1) << 6));
            b.LongNumber = static_cast<Byte>(longFn.number);
            b.Comment = "Comment";
            b.EngravingTop = "Top";
            b.EngravingBottom = "Bottom";
        }
    }

    for (int i = 0; i < static_cast<int>(inst.Transparents.size()); ++i) {
        auto& t = inst.Transparents[static_cast<size_t>(i)];
        const Ref r = f.Target();
        t.Name = f.Name("Transparent", i);
        t.TargetKind = static_cast<Byte>(r.kind);
        t.TargetNumber = static_cast<Byte>(r.number);
    }
    // Tables bounded by a model limit are filled up to that limit only; records beyond it stay as
    // the reset left them.
    for (int i = 0; i < lim.MaxTimedFunctions; ++i) {
        auto& t = inst.TimedFunctions[static_cast<size_t>(i)];
        const Ref r = f.Target();
        t.Name = f.Name("Timer", i);
        t.TargetKind = static_cast<Byte>(r.kind);
        t.TargetNumber = static_cast<Byte>(r.number);
        t.Level = f.AnyByte();
        t.Delay = static_cast<Integer>(f.Between(0, 7200));
    }
    for (int i = 0; i < static_cast<int>(inst.Fans.size()); ++i) {
        auto& t = inst.Fans[static_cast<size_t>(i)];
        t.Name = f.Name("Fan", i);
        // Must be drawn before the number, whose upper end is the relay or the dimmer count
        // depending on this kind.
        t.LightKind = static_cast<Byte>(f.Between(0, 1) ? 1 : 2);
        t.LightNumber = static_cast<Byte>(f.Between(1, t.LightKind == 1 ? lim.MaxRelays : lim.MaxDimmers));
        t.LightLevel = f.AnyByte();
        t.FanRelay = static_cast<Byte>(f.Between(1, lim.MaxRelays));
        t.Delay = static_cast<Integer>(f.Between(0, 7200));
        t.Mode = static_cast<Byte>(f.Between(0, 3));
    }
    for (int i = 0; i < lim.MaxIfThenElses; ++i) {
        auto& t = inst.IfThenElses[static_cast<size_t>(i)];
        const Ref c = f.Target(), th = f.Target(), el = f.Target();
        t.Name = f.Name("Choice", i);
        t.CondKind = static_cast<Byte>(c.kind);
        t.CondNumber = static_cast<Byte>(c.number);
        t.ThenKind = static_cast<Byte>(th.kind);
        t.ThenNumber = static_cast<Byte>(th.number);
        t.ThenLevel = f.AnyByte();
        t.ElseKind = static_cast<Byte>(el.kind);
        t.ElseNumber = static_cast<Byte>(el.number);
        t.ElseLevel = f.AnyByte();
    }
    for (int i = 0; i < lim.MaxMotors; ++i) {
        auto& t = inst.Motors[static_cast<size_t>(i)];
        t.Name = f.Name("Motor", i);
        // The choice also sets the range of PowerOutput: 1 to 16 beside a DirectionRelay of 255,
        // otherwise one of the model's relays.
        if (f.Between(0, 1)) {
            t.DirectionRelay = 255;
            t.PowerOutput = static_cast<Byte>(f.Between(1, 16));
        } else {
            t.DirectionRelay = static_cast<Byte>(f.Between(1, lim.MaxRelays));
            t.PowerOutput = static_cast<Byte>(f.Between(1, lim.MaxRelays));
        }
        t.RunTime = static_cast<Integer>(f.Between(1, 250));
    }
    for (int i = 0; i < static_cast<int>(inst.LocalMoods.size()); ++i) {
        auto& t = inst.LocalMoods[static_cast<size_t>(i)];
        t.Name = f.Name("Mood", i);
        t.Toggle = static_cast<Byte>(f.Between(0, 1));
        t.Room = static_cast<Byte>(f.Between(0, 14));
        t.Icon = 7;
        // At least one step is used; the steps after the last one drawn keep their reset values.
        const int steps = f.Between(1, 10);
        for (int s = 0; s < steps; ++s) {
            const Ref r = f.KeyFunction();
            auto& st = t.Steps[static_cast<size_t>(s)];
            st.Kind = static_cast<Byte>(r.kind == 0 ? 1 : r.kind);
            st.Number = static_cast<Byte>(r.number);
            st.Level = f.AnyByte();
        }
    }
    for (int i = 0; i < static_cast<int>(inst.TimedLocalMoods.size()); ++i) {
        auto& t = inst.TimedLocalMoods[static_cast<size_t>(i)];
        t.Name = f.Name("Sequence", i);
        t.Repeat = static_cast<Byte>(f.Between(0, 1));
        const int steps = f.Between(1, 10);
        for (int s = 0; s < steps; ++s) {
            // Unlike the local moods above, which draw from KeyFunction, these steps hold direct
            // elements only.
            const Ref r = f.Target();
            auto& st = t.Steps[static_cast<size_t>(s)];
            st.Kind = static_cast<Byte>(r.kind);
            st.Number = static_cast<Byte>(r.number);
            st.Level = f.AnyByte();
            st.Delay = static_cast<Integer>(f.Between(0, 7200));
        }
    }
    for (int i = 0; i < static_cast<int>(inst.GeneralMoods.size()); ++i) {
        auto& t = inst.GeneralMoods[static_cast<size_t>(i)];
        t.Name = f.Name("Scene", i);
        // The index is the relay's own number, so entry 0 is left as reset and the array needs
        // MaxRelays + 1 entries. The dimmers below work the same way.
        for (int r = 1; r <= lim.MaxRelays; ++r) t.RelayState[static_cast<size_t>(r)] = static_cast<Byte>(f.Between(0, 3));
        for (int d = 1; d <= lim.MaxDimmers; ++d) t.DimmerState[static_cast<size_t>(d)] = f.AnyByte();
        for (int e = 0; e < 5; ++e) {
            const Ref r = f.Target();
            t.Extras[static_cast<size_t>(e)] = {static_cast<Byte>(r.kind), static_cast<Byte>(r.number), f.AnyByte()};
        }
    }
    for (int i = 0; i < static_cast<int>(inst.ProcessFunctions.size()); ++i) {
        auto& t = inst.ProcessFunctions[static_cast<size_t>(i)];
        const Ref m = f.Target(), a = f.Target();
        t.Name = f.Name("Process", i);
        t.MonitorKind = static_cast<Byte>(m.kind);
        t.MonitorNumber = static_cast<Byte>(m.number);
        t.MonitorLevel = f.AnyByte();
        t.Effect = static_cast<Byte>(f.Between(0, 2));
        t.ActionKind = static_cast<Byte>(a.kind);
        t.ActionNumber = static_cast<Byte>(a.number);
        t.ActionLevel = f.AnyByte();
    }
    for (int i = 0; i < lim.MaxSensors; ++i) {
        auto& t = inst.Sensors[static_cast<size_t>(i)];
        t.Name = f.Name("Sensor", i);
        // Three values share the byte: 1 to 5 in bits 0 to 2, 0 to 15 in bits 3 to 6, and a flag
        // in bit 7. For example 2, 9 and a set flag give 2 + 72 + 128 = 202.
        t.Type = static_cast<Byte>(f.Between(1, 5) | (f.Between(0, 15) << 3) | (f.Between(0, 1) << 7));
        t.DayValue = f.AnyByte();
        t.NightValue = f.AnyByte();
        // The low three bits decide what the two output fields mean: for 1 they are two relay
        // numbers, otherwise the kind and number of a single element. A Type of 202 has 2 there
        // and takes the second branch.
        if ((t.Type & 7) == 1) {
            t.HeatOutput = static_cast<Byte>(f.Between(1, lim.MaxRelays));
            t.CoolOutput = static_cast<Byte>(f.Between(1, lim.MaxRelays));
        } else {
            const Ref r = f.Target();
            t.HeatOutput = static_cast<Byte>(r.kind);
            t.CoolOutput = static_cast<Byte>(r.number);
        }
        t.AnalogOutput = static_cast<Byte>(f.Between(0, lim.MaxDimmers));
    }
    for (int i = 0; i < lim.MaxAudioZones; ++i) {
        auto& t = inst.AudioZones[static_cast<size_t>(i)];
        t.Name = f.Name("Zone", i);
        t.ZoneType = 1;
        t.SystemZone = f.AnyByte();
    }
    for (int i = 0; i < lim.MaxConditions; ++i) {
        auto& t = inst.Conditions[static_cast<size_t>(i)];
        t.Name = f.Name("Condition", i);
        for (int k = 0; k < 5; ++k) {
            const Ref r = f.Target();
            t.TermKind[static_cast<size_t>(k)] = static_cast<Byte>(r.kind);
            t.TermNumber[static_cast<size_t>(k)] = static_cast<Byte>(r.number);
            t.TermLevel[static_cast<size_t>(k)] = f.AnyByte();
            // The operator, 0 to 4, fits below bit 4, which carries a separate flag: 3 with the
            // flag is stored as 19.
            t.TermOperator[static_cast<size_t>(k)] = static_cast<Byte>(f.Between(0, 4) | (f.Between(0, 1) << 4));
        }
    }
    for (int i = 0; i < static_cast<int>(inst.Messages.size()); ++i) {
        auto& t = inst.Messages[static_cast<size_t>(i)];
        t.Line1 = "Line one " + std::to_string(i);
        t.Line2 = "Second line " + std::to_string(i);
        // Built from the lines as the record holds them, so both must be assigned first.
        t.Name = std::string(t.Line1.Raw()) + " " + std::string(t.Line2.Raw());
        t.Interface = static_cast<Byte>(f.Between(0, lim.MaxInterfaceAddress));
        t.Beeps = static_cast<Byte>(f.Between(0, 9));
    }
    for (int i = 0; i < lim.MaxFlags; ++i) inst.Flags[static_cast<size_t>(i)].Name = f.Name("Flag", i);

    auto& s = inst.SystemSettings;
    s.SiteName = "Site";
    for (auto& d : s.Workdays) d = static_cast<Byte>(f.Between(0, 1));
    s.HeatingType = static_cast<Byte>(f.Between(0, 3));
    s.CoolingType = static_cast<Byte>(f.Between(0, 3));
    s.HeatCoolDelta = f.AnyByte();
    s.FrostTemperature = f.AnyByte();
    s.AnalogDelta = f.AnyByte();
    s.HumidityHysteresis = f.AnyByte();
    s.LightHysteresis = f.AnyByte();
    for (int c = 0; c < 7; ++c) {
        const int digit = f.Between(1, 9);
        // The same code is stored twice, as characters from the front and as plain digits from the
        // back. If the first digit is 4, IdCodeChars[0] is '4' and IdCodeDigits[6] is 4. Both must
        // come from the same draw.
        s.IdCodeChars[static_cast<size_t>(c)] = static_cast<Byte>('0' + digit);
        s.IdCodeDigits[static_cast<size_t>(6 - c)] = static_cast<Byte>(digit);
    }
    s.RelayDelay = static_cast<Byte>(f.Between(10, 250));
    s.LongPress = static_cast<Byte>(f.Between(1, 14));
    // Kind 8 is paired with the range 0 to 99 that Target uses for it; kind 53 below likewise gets
    // 0 or 1.
    s.StartKind = 8;
    s.StartNumber = static_cast<Byte>(f.Between(0, 99));
    s.SummerTimeAuto = 255;
    inst.NoActionTimer.ServiceKind = 53;
    inst.NoActionTimer.ServiceNumber = static_cast<Byte>(f.Between(0, 1));
    inst.NoActionTimer.Delay = static_cast<Byte>(f.Between(0, 250));
    return inst;
}

}  // namespace zebtest
