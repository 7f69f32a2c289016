// The entry of one element in the printed report.
#include <string>
#include <vector>

#include "model/Classes.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/Strings.h"
#include "printing/Report.h"
#include "texts/ElementTexts.h"
#include "texts/FieldText.h"
#include "texts/NameLookup.h"
#include "texts/ValueText.h"

namespace zeb {

namespace {

// Trailing blanks are cut so that a level or delay joined behind the name stands one space away
// from it.
std::string Ref(const Installation& inst, int kind, int nr) { return RTrim(ElementText(inst, kind, nr, 3, false)); }
std::string Level(int value, int kind) { return ValueText(3, static_cast<float>(value), kind); }
std::string Seconds(int n) { return ValueText(4, static_cast<float>(n), 0); }

// Looks up a record by a number that may come from the file. The result points into the
// installation's own array, or is null when i is negative or past the end, so callers test it
// before use.
template <class A>
const typename A::value_type* At(const A& array, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < array.size() ? &array[static_cast<std::size_t>(i)] : nullptr;
}

// The detail lines of the kinds whose entry is a title and a few lines at x 10; none for another kind.
std::vector<std::string> DetailLines(const Installation& inst, int fnc, int ld) {
    // A number outside its array breaks out of the switch to the empty list at the end; PrinterFnc
    // then prints the title alone.
    switch (fnc) {
        case 5:
        case 12:
            if (auto r = At(inst.TimedFunctions, ld))
                return {Ref(inst, r->TargetKind, r->TargetNumber) + " " + Level(r->Level, r->TargetKind) + " " +
                        Seconds(r->Delay)};
            break;
        case 6:
            if (auto r = At(inst.Motors, ld)) {
                // Driven by a motor-interface output: no direction relay; the output is motor output
                // PowerOutput, which both powers the motor and gives its direction.
                if (r->DirectionRelay == 255)
                    return {GetText(759) + ": " + Ref(inst, ElementKind::MotorOutput, r->PowerOutput) + " " +
                            Seconds(r->RunTime)};
                // With a direction relay of its own the motor takes two lines, both naming relays
                // (kind 1); the run time stands behind the power relay.
                return {GetText(760) + ": " + Ref(inst, 1, r->DirectionRelay),
                        GetText(761) + ": " + Ref(inst, 1, r->PowerOutput) + " " + Seconds(r->RunTime)};
            }
            break;
        case 7:
            if (auto r = At(inst.Fans, ld)) {
                // Only the two modes the fan editor offers have a text; another mode shows nothing.
                std::string mode;
                if (r->Mode == 0) mode = GetText(948);
                else if (r->Mode == 1) mode = GetText(949);
                return {GetText(758) + ": " + Ref(inst, r->LightKind, r->LightNumber) + " " +
                            Level(r->LightLevel, r->LightKind),
                        GetText(759) + ": " + Ref(inst, 1, r->FanRelay) + " " + Seconds(r->Delay),
                        GetText(960) + ": " + mode};
            }
            break;
        case 11:
            if (auto r = At(inst.Transparents, ld)) return {Ref(inst, r->TargetKind, r->TargetNumber)};
            break;
        case 54:
            // The + binds tighter than the ?:, so interface 0 gives text 802 alone and only
            // another number is printed behind text 803.
            if (auto r = At(inst.Messages, ld))
                return {r->Interface == 0 ? GetText(802) : GetText(803) + " " + std::to_string(r->Interface),
                        GetText(801) + " 1: " + DecodeField(r->Line1.Raw()),
                        GetText(801) + " 2: " + DecodeField(r->Line2.Raw()),
                        GetText(83) + ": " + std::to_string(r->Beeps)};
            break;
        case 4:
            if (auto r = At(inst.IfThenElses, ld))
                return {GetText(89) + " " + Ref(inst, r->CondKind, r->CondNumber),
                        GetText(87) + " " + Ref(inst, r->ThenKind, r->ThenNumber) + " " +
                            Level(r->ThenLevel, r->ThenKind),
                        GetText(88) + " " + Ref(inst, r->ElseKind, r->ElseNumber) + " " +
                            Level(r->ElseLevel, r->ElseKind)};
            break;
        case 3:
            if (auto r = At(inst.ProcessFunctions, ld)) {
                // Effect 0 gives text 79 and 1 gives text 80; every other value falls to text 81,
                // so 2 and 7 read alike.
                const int effect = r->Effect == 0 ? 79 : r->Effect == 1 ? 80 : 81;
                return {GetText(93) + ": " + GetText(effect),
                        GetText(91) + " " + Ref(inst, r->MonitorKind, r->MonitorNumber) + " " +
                            Level(r->MonitorLevel, r->MonitorKind),
                        GetText(92) + " " + Ref(inst, r->ActionKind, r->ActionNumber) + " " +
                            Level(r->ActionLevel, r->ActionKind)};
            }
            break;
        default:
            break;
    }
    return {};
}

const char* CompareText(int op) {
    // Only the low four bits hold the comparison; the high four hold the AND/OR that PrinterFnc
    // reads. For 0x13 the mask leaves 3, which gives " >= ".
    switch (op & 0x0F) {
        case 0: return " =  ";
        case 1: return " >  ";
        case 2: return " <  ";
        case 3: return " >= ";
        case 4: return " <= ";
        default: return "";
    }
}

}  // namespace

// Prints one entry at the current line, in the same way when the frame is measuring. The kinds
// 200, 1 and 2 take a single line each; the others start with a title, and all of those but a
// general mood close with an empty line. Only the font size is set here, so the caller's font name
// and style stay in force.
void Report::PrinterFnc(int fnc, int ld) {
    f_.Font.Size = 12;
    switch (fnc) {
        case 200: {
            f_.PrintOn(f_.AtLeft(EntryNumber(ld), 0));
            const NotConnectedRec* r = At(inst_.NotConnected, ld);
            f_.PrintOn(f_.AtLeft(r ? RTrim(DecodeField(r->Name.Raw())) : std::string(), 10));
            // Ends the line that the two PrintOn calls left open; a missing record still takes a
            // line with its number.
            f_.PrintLine(" ");
            break;
        }
        case 1:
        case 2: {
            const OutputRec* o = fnc == 1 ? RelayOutput(inst_, ld) : DimmerOutput(inst_, ld);
            f_.PrintOn(f_.AtLeft(EntryNumber(ld), 0));
            f_.PrintOn(f_.AtLeft(RTrim(ElementText(inst_, fnc, ld, 0, true)), 10));
            if (!o) {  // no module holds the output: the number and the name only
                f_.PrintLine();
                break;
            }
            // Each AtRight sets the position from the right limit, so the columns do not depend on
            // the length of the name. With the limit at 170, a power text 12 wide and a margin of
            // 23 starts at 135 and ends at 147.
            if (fnc == 2) f_.PrintOn(f_.AtRight(ValueText(6, o->Time, 0), 45));
            f_.PrintOn(f_.AtRight(std::to_string(o->Power) + " VA", 23));
            f_.PrintLine(f_.AtRight(DeviceTypeNameAt(o->Icon), 0));
            break;
        }
        case 15:
            f_.PrintLine(f_.AtLeft(RTrim(ElementText(inst_, fnc, ld, 3, false)), 0));
            f_.PrintLine();
            break;
        case 60: {
            f_.PrintLine(f_.AtLeft(RTrim(ElementText(inst_, fnc, ld, 3, false)), 0));
            f_.Font.Size = 9;
            if (const ConditionRec* r = At(inst_.Conditions, ld)) {
                for (int j = 0; j <= 4; ++j) {
                    const auto u = static_cast<std::size_t>(j);
                    // Kind 0 marks an unused term. It is skipped and does not end the loop, so a
                    // used term behind a gap is still printed.
                    if (r->TermKind[u] == 0) continue;
                    // The joining word comes from the high four bits of this term's operator and
                    // gets its own line above the term: 0x02 gives OR, 0x12 gives AND. The first
                    // term has nothing before it to join.
                    if (j != 0) f_.PrintLine(f_.AtLeft((r->TermOperator[u] >> 4) == 0 ? "OR" : "AND", 20));
                    f_.PrintOn(f_.AtLeft(ElementText(inst_, r->TermKind[u], r->TermNumber[u], 0, false), 10));
                    // No placement here: PrintOn has moved the position to the end of the
                    // element's name, so comparison and level follow it directly.
                    f_.PrintOn(CompareText(r->TermOperator[u]));
                    f_.PrintLine(Level(r->TermLevel[u], r->TermKind[u]));
                }
            }
            f_.PrintLine();
            break;
        }
        case 8:
        case 9: {
            f_.PrintLine(f_.AtLeft(RTrim(ElementText(inst_, fnc, ld, 3, false)), 0));
            f_.Font.Size = 9;
            if (fnc == 8) {
                if (const LocalMoodRec* r = At(inst_.LocalMoods, ld)) {
                    // Without the toggle mark, seven blanks fill the line, so the steps begin at
                    // the same height in both cases.
                    f_.PrintLine(f_.AtLeft(r->Toggle != 0 ? GetText(454) : std::string(7, ' '), 10));
                    for (const MoodStepRec& s : r->Steps) {
                        if (s.Kind == 0) continue;
                        // Level and target stand at fixed columns, because AtLeft sets the
                        // position afresh whatever the width of the text before.
                        f_.PrintOn(f_.AtLeft(Level(s.Level, s.Kind), 15));
                        f_.PrintLine(f_.AtLeft(Ref(inst_, s.Kind, s.Number), 25));
                    }
                }
            } else if (const TimedLocalMoodRec* r = At(inst_.TimedLocalMoods, ld)) {
                f_.PrintLine(f_.AtLeft(r->Repeat != 0 ? GetText(460) : std::string(7, ' '), 10));
                for (const TimedMoodStepRec& s : r->Steps) {
                    if (s.Kind == 0) continue;
                    f_.PrintOn(f_.AtLeft(Level(s.Level, s.Kind), 15));
                    // The delay takes column 25, which moves the target to 35, ten further right
                    // than in a mood without delays.
                    f_.PrintOn(f_.AtLeft(Seconds(s.Delay), 25));
                    f_.PrintLine(f_.AtLeft(Ref(inst_, s.Kind, s.Number), 35));
                }
            }
            f_.PrintLine();
            break;
        }
        case 10:
            // A general mood can outgrow a page, so it breaks pages itself and sets its own font
            // size.
            PrintGeneralMood(ld);
            break;
        default: {
            f_.PrintLine(f_.AtLeft(RTrim(ElementText(inst_, fnc, ld, 3, false)), 0));
            f_.Font.Size = 9;
            for (const std::string& line : DetailLines(inst_, fnc, ld)) f_.PrintLine(f_.AtLeft(line, 10));
            // The closing empty line draws nothing, so it does not count in the measured height;
            // an entry still fits when only this gap would pass the bottom limit.
            f_.PrintLine();
            break;
        }
    }
    // The branches may leave size 9 or 8; going back to 12 keeps that from shrinking the line
    // height the caller measures next.
    f_.Font.Size = 12;
}

// Kind 10 is fixed here, so this heading serves general moods only. It sets no font, which lets a
// repeated heading take the one the page header leaves.
void Report::PrintEntryHeading(int ld) {
    f_.PrintOn(f_.AtLeft(EntryNumber(ld), 0));
    f_.PrintLine(f_.AtLeft(RTrim(ElementText(inst_, 10, ld, 0, true)), 10));
}

// One line of a general mood; a line that would reach below the bottom limit goes to a new page with the
// section's header and the mood's heading in the header's font.
void Report::GeneralMoodLine(int ld, const std::string& level, const std::string& target) {
    // While measuring there is no page break, so the mood is measured as one unbroken height. In
    // printing, the test uses the line height of size 8, which must therefore be set before the
    // first call.
    if (!f_.Measuring() && BelowLimit(f_.TextHeight())) {
        PrintPageHeader(10, 0, "");
        PrintEntryHeading(ld);
        // The header and heading were printed in another font size; the lines of the mood go on in
        // 8.
        f_.Font.Size = 8;
    }
    // With an empty target the level text alone makes the line, at column 15; the caption of the
    // extras is printed this way.
    if (!level.empty()) f_.PrintOn(f_.AtLeft(level, 15));
    if (target.empty()) f_.PrintLine();
    else f_.PrintLine(f_.AtLeft(target, 25));
}

void Report::PrintGeneralMood(int ld) {
    PrintEntryHeading(ld);
    f_.Font.Size = 8;
    const GeneralMoodRec* r = At(inst_.GeneralMoods, ld);
    // The heading is already printed, so a number without a record shows as a heading with no
    // lines. PrinterFnc restores the size after this return.
    if (!r) return;
    // The smaller of the model's limit and the constant bounds the loop, so a large limit in the
    // model data cannot push the index past MaxRelayNumber. Relays count from 1 and index 0 is not
    // read.
    const int maxRelays = std::min<int>(inst_.ModelLimits.MaxRelays, MaxRelayNumber);
    for (int n = 1; n <= maxRelays; ++n) {
        const int state = r->RelayState[static_cast<std::size_t>(n)];
        // State 3 gets no line: with states 1, 3 and 0 for the relays 1 to 3, only relays 1 and 3
        // are listed.
        if (state != 3) GeneralMoodLine(ld, Level(state, 1), Ref(inst_, 1, n));
    }
    // An empty line needs no page test, since it draws nothing; the next GeneralMoodLine checks
    // the position it leaves.
    f_.PrintLine();
    const int maxDimmers = std::min<int>(inst_.ModelLimits.MaxDimmers, MaxDimmerNumber);
    for (int n = 1; n <= maxDimmers; ++n) {
        const int state = r->DimmerState[static_cast<std::size_t>(n)];
        if (state != 3) GeneralMoodLine(ld, Level(state, 2), Ref(inst_, 2, n));
    }
    f_.PrintLine();
    // The caption is printed even when all five extras are unused.
    GeneralMoodLine(ld, GetText(741), "");
    for (int e = 0; e <= 4; ++e) {
        const MoodStepRec& s = r->Extras[static_cast<std::size_t>(e)];
        if (s.Kind != 0) GeneralMoodLine(ld, Level(s.Level, s.Kind), Ref(inst_, s.Kind, s.Number));
    }
    f_.PrintLine();
}

}  // namespace zeb
