/*
 * Translates fan, motor, If-Then-Else and process records to and from the two-panel form of one
 * editor, and holds the choices that depend on the kind. LoadTwoFunction turns a record into
 * targets, box tags and a selector value; StoreTwoFunction builds a new record from what the
 * window hands back. The two have to mirror each other field by field, so a change to one needs
 * the matching change in the other. A level box's tag packs kind and level together, while a
 * seconds box's tag is the plain number.
 */
#include "editors/functions/TwoFunctionRules.h"

#include "model/Installation.h"
#include "model/Kinds.h"

namespace zeb {

namespace {

constexpr PanelBoxRule LevelBox{ValueKindLevel, 0, 100};

// Serves constant and changeable arrays alike: the pointer is constant when the array is. Index 0
// counts as a valid record, and an index outside the array gives null, which the callers test
// before touching anything.
template <typename Array>
auto* RecordAt(Array& array, int index) {
    return index >= 0 && index < static_cast<int>(array.size()) ? &array[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

// Kind 2 with level 128 gives 640; LevelOf takes the 128 back out. The kind part is not read back
// from the tag, since the record's kind comes from the chosen target.
std::int32_t LevelTag(int kind, int level) { return kind * 256 + level; }

Byte LevelOf(std::int32_t tag) { return static_cast<Byte>(tag & 0xFF); }
Integer SecondsOf(std::int32_t tag) { return static_cast<Integer>(tag); }

// A chosen target, or kind 0 / number 0 when none is chosen.
PanelTarget TargetOf(const std::optional<PanelTarget>& target) { return target.value_or(PanelTarget{}); }

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

// The layouts are built once and live as long as the program, so the returned reference can be
// kept.
const TwoFunctionLayout& TwoFunctionLayoutOf(int kind) {
    static const TwoFunctionLayout fan{ElementKind::Fan,
                                       true,
                                       false,
                                       true,
                                       LevelBox,
                                       {ValueKindSeconds, 0, 7200},
                                       false,
                                       {{948, FanMode::OnWhenLightOff}, {949, FanMode::OnWhenLightOn}}};
    static const TwoFunctionLayout motor{
        ElementKind::Motor, false, false, false, LevelBox, {ValueKindSeconds, 0, 250}, true, {}};
    static const TwoFunctionLayout ifThenElse{ElementKind::IfThenElse, true, true, true, LevelBox, LevelBox,
                                              false, {}};
    static const TwoFunctionLayout process{ElementKind::ProcessFunction,
                                           true,
                                           false,
                                           true,
                                           LevelBox,
                                           LevelBox,
                                           false,
                                           {{79, ProcessEffect::ContinuousMonitoring},
                                            {80, ProcessEffect::ContinuousOnIfTrue},
                                            {81, ProcessEffect::OnIfTrueOffIfFalse}}};
    switch (kind) {
        case ElementKind::Fan: return fan;
        case ElementKind::Motor: return motor;
        case ElementKind::IfThenElse: return ifThenElse;
        default: return process;
    }
}

const std::vector<SelectorEntry>& ConditionCategories() {
    static const std::vector<SelectorEntry> entries{{160, ElementKind::Condition}, {77, ElementKind::Flag},
                                                    {210, ElementKind::Relay},     {211, ElementKind::Dimmer},
                                                    {108, ElementKind::LocalMood}, {109, ElementKind::TimedLocalMood},
                                                    {110, ElementKind::GeneralMood}};
    return entries;
}

int TargetCategory(int kind) {
    if (kind >= ElementKind::SensorUp && kind <= 27) return ElementKind::SensorGroup;
    if (kind >= ElementKind::AudioFirst && kind <= ElementKind::AudioLast) return ElementKind::AudioGroup;
    return kind;
}

// Expects the stored target's kind, not the category: 21 maps to group 65 and gives true, but 65
// maps to itself and gives false.
bool CategoryListsWholeKeys(int kind) { return TargetCategory(kind) != kind; }

// The draft starts empty and is filled only when the record exists. A kind other than the four
// also returns it empty, although TwoFunctionLayoutOf falls back to the process variant for such a
// kind.
TwoFunctionDraft LoadTwoFunction(const Installation& inst, int kind, int index) {
    TwoFunctionDraft d;
    switch (kind) {
        case ElementKind::Fan:
            if (const FanRec* r = RecordAt(inst.Fans, index)) {
                d.Name = r->Name.TrimmedString();
                d.Selector = r->Mode;
                // The record holds just a number for the fan's relay, so its kind is supplied
                // here, and StoreTwoFunction drops it again.
                d.Targets = {PanelTarget{r->LightKind, r->LightNumber}, PanelTarget{ElementKind::Relay, r->FanRelay}};
                d.BoxTags = {LevelTag(r->LightKind, r->LightLevel), r->Delay};
            }
            break;
        case ElementKind::Motor:
            if (const MotorRec* r = RecordAt(inst.Motors, index)) {
                d.Name = r->Name.TrimmedString();
                // Panel 1 holds the second byte, panel 2 the first (see the header).
                if (r->DirectionRelay < 255) {
                    // With DirectionRelay 4 and PowerOutput 9, panel 1 shows relay 9 and panel 2
                    // relay 4.
                    d.Targets = {PanelTarget{ElementKind::Relay, r->PowerOutput},
                                 PanelTarget{ElementKind::Relay, r->DirectionRelay}};
                } else {
                    // 255 is no relay number but the mark for a motor output, whose number is in
                    // PowerOutput. Both panels show that one output: 255 with PowerOutput 3 gives
                    // motor output 3 twice.
                    d.Targets = {PanelTarget{ElementKind::MotorOutput, r->PowerOutput},
                                 PanelTarget{ElementKind::MotorOutput, r->PowerOutput}};
                }
                // The motor layout hides box 1, so its tag is a plain 0 and the run time sits in
                // box 2.
                d.BoxTags = {0, r->RunTime};
            }
            break;
        case ElementKind::IfThenElse:
            if (const IfThenElseRec* r = RecordAt(inst.IfThenElses, index)) {
                d.Name = r->Name.TrimmedString();
                d.Condition = {r->CondKind, r->CondNumber};
                d.Targets = {PanelTarget{r->ThenKind, r->ThenNumber}, PanelTarget{r->ElseKind, r->ElseNumber}};
                d.BoxTags = {LevelTag(r->ThenKind, r->ThenLevel), LevelTag(r->ElseKind, r->ElseLevel)};
            }
            break;
        case ElementKind::ProcessFunction:
            if (const ProcessFunctionRec* r = RecordAt(inst.ProcessFunctions, index)) {
                d.Name = r->Name.TrimmedString();
                d.Selector = r->Effect;
                d.Targets = {PanelTarget{r->MonitorKind, r->MonitorNumber},
                             PanelTarget{r->ActionKind, r->ActionNumber}};
                d.BoxTags = {LevelTag(r->MonitorKind, r->MonitorLevel), LevelTag(r->ActionKind, r->ActionLevel)};
            }
            break;
        default: break;
    }
    return d;
}

// Each case fills a fresh record and assigns it over the old one as its last step. Until then r
// still holds the stored values, which the fallbacks read. A field that is not set here ends up
// with the record type's default, so a new field must be copied explicitly if it is to survive an
// edit.
void StoreTwoFunction(Installation& inst, int kind, int index, const TwoFunctionChoice& c) {
    // An unchosen target becomes kind 0, number 0, so the cases can use t1 and t2 without a test.
    // If-Then-Else checks the optionals itself, because there an unchosen panel may have to keep
    // its stored target.
    const PanelTarget t1 = TargetOf(c.Targets[0]);
    const PanelTarget t2 = TargetOf(c.Targets[1]);
    switch (kind) {
        case ElementKind::Fan:
            if (FanRec* r = RecordAt(inst.Fans, index)) {
                FanRec rec;
                rec.Name.Assign(c.Name);
                rec.LightKind = static_cast<Byte>(t1.Kind);
                rec.LightNumber = static_cast<Byte>(t1.Number);
                rec.LightLevel = LevelOf(c.BoxTags[0]);
                rec.FanRelay = static_cast<Byte>(t2.Number);
                rec.Delay = SecondsOf(c.BoxTags[1]);
                rec.Mode = static_cast<Byte>(c.Selector.value_or(r->Mode));
                *r = rec;
            }
            break;
        case ElementKind::Motor:
            if (MotorRec* r = RecordAt(inst.Motors, index)) {
                MotorRec rec;
                rec.Name.Assign(c.Name);
                // Panel 1 alone decides the form of the record. For a motor output panel 2 is not
                // read, as both panels are kept on the same output: motor output 3 is stored as
                // DirectionRelay 255, PowerOutput 3.
                if (t1.Kind == ElementKind::MotorOutput) {
                    rec.DirectionRelay = 255;
                    rec.PowerOutput = static_cast<Byte>(t1.Number);
                } else {
                    rec.PowerOutput = static_cast<Byte>(t1.Number);
                    // Panel 2 goes into the first byte, the reverse of the panel order, just as
                    // LoadTwoFunction reads it. The number has to stay below 255, or the record
                    // would be read back as a motor output.
                    rec.DirectionRelay = static_cast<Byte>(t2.Number);
                }
                rec.RunTime = SecondsOf(c.BoxTags[1]);
                rec.Reserved = r->Reserved;  // not the editor's: only the file conversions set it
                *r = rec;
            }
            break;
        case ElementKind::IfThenElse:
            if (IfThenElseRec* r = RecordAt(inst.IfThenElses, index)) {
                IfThenElseRec rec;
                rec.Name.Assign(c.Name);
                // Three outcomes for a panel: a chosen element is stored with its box level; an
                // untouched panel keeps its stored target; a panel where the installer picked a
                // category but no element stores none. The ELSE panel is decided separately by the
                // same steps.
                if (c.Targets[0]) {
                    rec.ThenKind = static_cast<Byte>(t1.Kind);
                    rec.ThenNumber = static_cast<Byte>(t1.Number);
                    rec.ThenLevel = LevelOf(c.BoxTags[0]);
                } else if (c.Untouched[0] && r->ThenKind != 0) {
                    // The level is taken from the stored record too, not from the box, so the
                    // target goes back exactly as it was.
                    rec.ThenKind = r->ThenKind;
                    rec.ThenNumber = r->ThenNumber;
                    rec.ThenLevel = r->ThenLevel;
                }
                if (c.Targets[1]) {
                    rec.ElseKind = static_cast<Byte>(t2.Kind);
                    rec.ElseNumber = static_cast<Byte>(t2.Number);
                    rec.ElseLevel = LevelOf(c.BoxTags[1]);
                } else if (c.Untouched[1] && r->ElseKind != 0) {
                    rec.ElseKind = r->ElseKind;
                    rec.ElseNumber = r->ElseNumber;
                    rec.ElseLevel = r->ElseLevel;
                }
                // The condition follows the same three steps with its own untouched flag, but has
                // no level byte.
                if (c.Condition) {
                    rec.CondKind = static_cast<Byte>(c.Condition->Kind);
                    rec.CondNumber = static_cast<Byte>(c.Condition->Number);
                } else if (c.ConditionUntouched && r->CondKind != 0) {
                    rec.CondKind = r->CondKind;
                    rec.CondNumber = r->CondNumber;
                }
                *r = rec;
            }
            break;
        case ElementKind::ProcessFunction:
            if (ProcessFunctionRec* r = RecordAt(inst.ProcessFunctions, index)) {
                ProcessFunctionRec rec;
                rec.Name.Assign(c.Name);
                rec.MonitorKind = static_cast<Byte>(t1.Kind);
                rec.MonitorNumber = static_cast<Byte>(t1.Number);
                rec.MonitorLevel = LevelOf(c.BoxTags[0]);
                // Without a selected entry the old effect is read from r, which works because the
                // record is not replaced until the end of the case.
                rec.Effect = static_cast<Byte>(c.Selector.value_or(r->Effect));
                rec.ActionKind = static_cast<Byte>(t2.Kind);
                rec.ActionNumber = static_cast<Byte>(t2.Number);
                rec.ActionLevel = LevelOf(c.BoxTags[1]);
                *r = rec;
            }
            break;
        default: break;
    }
}

// Label 1 filled and label 2 blank gives false for an If-Then-Else function but true for a fan. An
// empty label and one of spaces count as blank alike.
bool TwoFunctionTargetsMissing(int kind, std::string_view label1, std::string_view label2) {
    const bool blank1 = Blank(label1);
    const bool blank2 = Blank(label2);
    if (kind == ElementKind::IfThenElse) return blank1 && blank2;
    return blank1 || blank2;
}

bool PanelsFollowEachOther(int kind) { return kind == ElementKind::Motor; }

// Narrower than PanelsFollowEachOther: with relays the panels share the category but name two
// different relays, so the element may be copied across only for motor outputs, where one number
// serves both panels.
bool PanelElementsFollowEachOther(int kind, int targetKind) {
    return kind == ElementKind::Motor && targetKind == ElementKind::MotorOutput;
}

}  // namespace zeb
