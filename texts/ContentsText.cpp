/*
 * Describes in words what an element does, looked up by kind and number. FunctionContentsText
 * branches on the kind, fetches the record with a bounds-checked lookup and joins its targets,
 * levels and times into lines. Targets are named through ElementText, not expanded in turn, so a
 * description goes one level deep. An unknown kind, or an index that At rejects, gives an empty
 * string, except for general moods, whose separators remain. Line breaks belong to the result: the
 * moods end each line with one, while timed functions, motors and fans end without.
 */
#include "texts/ContentsText.h"

#include <cstddef>

#include "model/Installation.h"
#include "texts/ModelAccess.h"
#include "model/Strings.h"
#include "model/ValueKinds.h"
#include "texts/ElementTexts.h"
#include "texts/FieldText.h"
#include "texts/NameLookup.h"
#include "texts/NumberFormat.h"
#include "texts/ValueText.h"

namespace zeb {

namespace {

constexpr const char* CrLf = "\r\n";

// Null for an index outside the array, so callers can pass any int and test one pointer. The
// pointer refers into the array itself and is valid only as long as the installation is.
template <class Array>
const auto* At(const Array& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? &a[static_cast<std::size_t>(i)] : nullptr;
}

template <class Field>
std::string Str(const Field& f) {
    return DecodeField(f.Raw());
}

std::string Element(const Installation& inst, int kind, int nr) { return ElementText(inst, kind, nr, 3, false); }
std::string Level(int value, int kind) { return ValueText(3, static_cast<float>(value), kind); }
std::string Seconds(int value) { return ValueText(4, static_cast<float>(value), 0); }

const OutputRec* OutputAt(const Installation& inst, int module, int slot) {
    const ModuleRec* m = At(inst.Modules, module);
    if (!m || slot < 0 || static_cast<std::size_t>(slot) >= m->Outputs.size()) return nullptr;
    return &m->Outputs[static_cast<std::size_t>(slot)];
}

std::string OutputLine(const Installation& inst, int kind, int number, const OutputRec& o, bool withRamp) {
    std::string s = Element(inst, kind, number) + " ";
    // Time counts half seconds, so 5 stands for 2.5 s; dividing by 2.0 rather than 2 keeps the
    // half.
    if (withRamp) s += FormatDisplayNumber(o.Time / 2.0, 1) + " s ";
    s += std::to_string(o.Power) + " VA " + DeviceTypeNameAt(o.Icon);
    return s;
}

// Only the defined values have a text; a value from a damaged file shows nothing (rather than some
// unrelated entry of the string table).
std::string FanModeText(int mode) { return mode == 0 || mode == 1 ? GetText(948 + mode) : std::string(); }
// Effects 0, 1 and 2 take entries 79, 80 and 81 of the string table.
std::string ProcessEffectText(int effect) { return effect >= 0 && effect <= 2 ? GetText(79 + effect) : std::string(); }

}  // namespace

std::string FunctionContentsText(const Installation& inst, int kind, int number) {
    switch (kind) {
        case 0: {
            auto t = OutputText(inst, 0, number, 3, false);
            return t ? RTrim(*t) : std::string();
        }
        case 1:
        case 2:
        case 103: {
            // Output numbers count from 1; 0 would make the slot below -1.
            if (number < 1) return {};
            const int module = kind == 1   ? RelayModuleOf(inst, number)
                               : kind == 2 ? DimmerModuleOf(inst, number)
                                           : MotorModuleOf(inst, number);
            // A module is split into eight relays or dimmers, or four motor outputs. Relay 10 lies
            // in slot (10 - 1) % 8 = 1, the second output of its module; motor output 6 lies in
            // slot 5 % 4 = 1.
            const OutputRec* o = OutputAt(inst, module, (number - 1) % (kind == 103 ? 4 : 8));
            if (!o) return {};
            return OutputLine(inst, kind, number, *o, kind == 2);
        }
        case 11: {
            // From here on the number is the array index itself, without the step from 1 to 0 that
            // outputs need.
            const TransparentRec* t = At(inst.Transparents, number);
            return t ? Element(inst, t->TargetKind, t->TargetNumber) : std::string();
        }
        case 5:
        case 12: {
            const TimedFunctionRec* t = At(inst.TimedFunctions, number);
            if (!t) return {};
            return Level(t->Level, t->TargetKind) + " " + Seconds(t->Delay) + " " +
                   Element(inst, t->TargetKind, t->TargetNumber);
        }
        case 6:
        case 55: {
            const MotorRec* m = At(inst.Motors, number);
            if (!m) return {};
            // Tested first, because 255 is a marker here and not a relay to be named. PowerOutput
            // counts motor outputs in this branch and relays in the one below.
            if (m->DirectionRelay == 255) {
                // Driven by a motor-interface output: no direction relay, the output is motor output
                // PowerOutput.
                return Seconds(m->RunTime) + " " + Element(inst, 103, m->PowerOutput);
            }
            return Element(inst, 1, m->DirectionRelay) + CrLf + Seconds(m->RunTime) + " " +
                   Element(inst, 1, m->PowerOutput);
        }
        case 7: {
            const FanRec* f = At(inst.Fans, number);
            if (!f) return {};
            return Level(f->LightLevel, f->LightKind) + " " + Element(inst, f->LightKind, f->LightNumber) + CrLf +
                   Seconds(f->Delay) + " " + Element(inst, 1, f->FanRelay) + CrLf + GetText(960) + ": " +
                   FanModeText(f->Mode);
        }
        case 8: {
            const LocalMoodRec* m = At(inst.LocalMoods, number);
            if (!m) return {};
            std::string s;
            for (const auto& step : m->Steps) {
                // Skips an empty entry without ending the list, so steps after a gap are still
                // shown.
                if (step.Kind == 0) continue;
                s += Level(step.Level, step.Kind) + " " + Element(inst, step.Kind, step.Number) + CrLf;
            }
            return s;
        }
        case 9: {
            const TimedLocalMoodRec* m = At(inst.TimedLocalMoods, number);
            if (!m) return {};
            std::string s;
            for (const auto& step : m->Steps) {
                if (step.Kind == 0) continue;
                s += Level(step.Level, step.Kind) + " " + Seconds(step.Delay) + " " +
                     Element(inst, step.Kind, step.Number) + CrLf;
            }
            return s;
        }
        case 10: {
            const GeneralMoodRec* m = At(inst.GeneralMoods, number);
            // A null record does not return at once: the two separators below are added
            // regardless, so a number outside the table gives two line breaks and no text.
            std::string s;
            if (m) {
                const int maxRelays = Limits(inst).MaxRelays;
                // Entry n belongs to relay n, and entry 0 is passed over. The second test stops
                // the loop at the end of the array when the model's limit is larger: with 10
                // entries, 9 is the last relay read.
                for (int n = 1; n <= maxRelays && static_cast<std::size_t>(n) < m->RelayState.size(); ++n) {
                    const int state = m->RelayState[static_cast<std::size_t>(n)];
                    if (state != 3) s += Level(state, 1) + " " + Element(inst, 1, n) + CrLf;
                }
            }
            s += CrLf;
            if (m) {
                const int maxDimmers = Limits(inst).MaxDimmers;
                for (int n = 1; n <= maxDimmers && static_cast<std::size_t>(n) < m->DimmerState.size(); ++n) {
                    const int state = m->DimmerState[static_cast<std::size_t>(n)];
                    // State 3 leaves the dimmer out of the text, as it does for the relays above.
                    if (state != 3) s += Level(state, 2) + " " + Element(inst, 2, n) + CrLf;
                }
            }
            s += CrLf;
            if (m) {
                for (std::size_t i = 0; i < 5 && i < m->Extras.size(); ++i) {
                    const auto& e = m->Extras[i];
                    if (e.Kind != 0) s += Level(e.Level, e.Kind) + " " + Element(inst, e.Kind, e.Number) + CrLf;
                }
            }
            return s;
        }
        case 54: {
            const MessageRec* m = At(inst.Messages, number);
            if (!m) return {};
            std::string s;
            if (m->Interface != 0)
                s += GetText(803) + " " + std::to_string(m->Interface) + " " + CrLf;
            else
                s += GetText(802) + CrLf;
            s += Str(m->Line1) + CrLf + Str(m->Line2) + CrLf;
            // Closes the text without a line break, unlike the lines before it.
            s += GetText(83) + ": " + std::to_string(m->Beeps);
            return s;
        }
        case 4: {
            const IfThenElseRec* r = At(inst.IfThenElses, number);
            if (!r) return {};
            return GetText(89) + ": " + CrLf + "  " + Element(inst, r->CondKind, r->CondNumber) + CrLf +
                   GetText(87) + ": " + CrLf + "  " + Element(inst, r->ThenKind, r->ThenNumber) + CrLf +
                   GetText(88) + ": " + CrLf + "  " + Element(inst, r->ElseKind, r->ElseNumber) + CrLf;
        }
        case 3: {
            const ProcessFunctionRec* r = At(inst.ProcessFunctions, number);
            if (!r) return {};
            // An effect outside 0 to 2 leaves its line with the two leading spaces only, so the
            // lines below it keep their places.
            return GetText(93) + ": " + CrLf + "  " + ProcessEffectText(r->Effect) + CrLf + GetText(91) + ": " + CrLf +
                   "  " + Element(inst, r->MonitorKind, r->MonitorNumber) + CrLf + GetText(92) + ": " + CrLf +
                   "  " + Element(inst, r->ActionKind, r->ActionNumber) + CrLf;
        }
        default:
            return {};
    }
}

}  // namespace zeb
