/*
 * Hands out places in the installation's fixed arrays, fills them with starting values and copies
 * one record over another. A record counts as free while its name field is blank, so storing a
 * name is what claims it; nothing else marks it as taken. FindFreeElement only reports an index,
 * and the caller passes it to InitNewElement or CopyElement before searching again, or the same
 * index comes back. Existence is judged differently, from the display text built by ElementText or
 * ModuleInterfaceText.
 */
#include "texts/ElementCreation.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "model/Installation.h"
#include "texts/ModelAccess.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "texts/ElementTexts.h"
#include "texts/FieldText.h"
#include "texts/NameLookup.h"

namespace zeb {

namespace {

// Null for an index outside the array. InitNewElement and CopyRecord write only through this
// pointer, so the -1 of a failed FindFreeElement changes nothing.
template <class Array>
auto* At(Array& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? &a[static_cast<std::size_t>(i)] : nullptr;
}

// Looks at the field as stored, without decoding it to UTF-8; ElementExists goes through the
// display text instead.
template <class Field>
bool RawBlank(const Field& f) {
    return f.IsBlank();
}

// Stores a UTF-8 text in a record field, padded or cut to the field's width.
template <class Field>
void Store(Field& f, const std::string& utf8) {
    f.Assign(EncodeField(utf8, Field::Size));
}

// The search ends at the smaller of count and the array size, so a limit larger than the array
// cannot lead past its end: count 25 on an array of 20 tests indexes 0 to 19. A count of 0 gives
// -1.
template <class Array>
int FirstFree(const Array& a, int count) {
    const int n = std::min(count, static_cast<int>(a.size()));
    for (int i = 0; i < n; ++i) {
        if (RawBlank(a[static_cast<std::size_t>(i)].Name)) return i;
    }
    return -1;
}

// Rooms have no separate limit, so the whole array is searched.
int FirstFreeRoom(const Installation& inst) {
    for (std::size_t i = 0; i < inst.Rooms.size(); ++i) {
        if (RawBlank(inst.Rooms[i].Name)) return static_cast<int>(i);
    }
    return -1;
}

// The first n characters of a UTF-8 text.
std::string Utf8Left(const std::string& s, std::size_t n) {
    std::size_t chars = 0, i = 0;
    while (i < s.size()) {
        // UTF-8 continuation bytes have the form 10xxxxxx and give 0x80 under this mask; they are
        // passed over without being counted.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Stops on the first byte of character n + 1, so the last kept character keeps all its
            // bytes. For "é1" (C3 A9 31) and n = 1 the loop ends at i = 2 and both bytes of "é"
            // stay.
            if (chars == n) break;
            ++chars;
        }
        ++i;
    }
    return s.substr(0, i);
}

// Clears the three step fields that local and timed local moods have in common; other step fields
// are left to the caller.
template <class Rec>
void ClearSteps(Rec& r) {
    for (auto& s : r.Steps) {
        s.Kind = 0;
        s.Number = 0;
        s.Level = 0;
    }
}

}  // namespace

void ShowNoMoreElementsBox(int kind) {
    BoxRequest box;
    box.Title = "MORVANIX Domotic systems";
    box.Text = GetText(910) + " " + KindNameAt(kind) + " " + GetText(911);
    box.Buttons = BoxButtons::Ok;
    box.Icon = BoxIcon::Critical;
    CurrentPrompter().Show(box);
}

// Kinds 5 and 12 share one array, so a place found for one is also the place for the other. A kind
// without a case ends as a full array does: -1, and the box unless quiet. The index found is not
// reserved.
int FindFreeElement(const Installation& inst, int kind, bool quiet) {
    const auto& lim = Limits(inst);
    int found = -1;
    switch (kind) {
        case 11: found = FirstFree(inst.Transparents, 25); break;
        case 54: found = FirstFree(inst.Messages, 10); break;
        case 5:
        case 12: found = FirstFree(inst.TimedFunctions, lim.MaxTimedFunctions); break;
        case 6: found = FirstFree(inst.Motors, lim.MaxMotors); break;
        case 7: found = FirstFree(inst.Fans, 10); break;
        case 8: found = FirstFree(inst.LocalMoods, 100); break;
        case 9: found = FirstFree(inst.TimedLocalMoods, 10); break;
        case 10: found = FirstFree(inst.GeneralMoods, 20); break;
        case 31: found = FirstFree(inst.AudioZones, lim.MaxAudioZones); break;
        case 20: found = FirstFree(inst.Sensors, lim.MaxSensors); break;
        case 60: found = FirstFree(inst.Conditions, lim.MaxConditions); break;
        case 4: found = FirstFree(inst.IfThenElses, lim.MaxIfThenElses); break;
        case 3: found = FirstFree(inst.ProcessFunctions, 10); break;
        case 15: found = FirstFree(inst.Flags, lim.MaxFlags); break;
        case 101: found = FirstFreeRoom(inst); break;
        default: break;
    }
    if (found == -1 && !quiet) ShowNoMoreElementsBox(kind);
    return found;
}

// Only the fields named in a case are written; the others keep what the record held. A target,
// condition or action of kind 0 and number 0 refers to no element: ElementText shows kind 0 by a
// fixed text.
void InitNewElement(Installation& inst, int kind, int index, const std::string& name) {
    switch (kind) {
        case 11:
            if (auto r = At(inst.Transparents, index)) {
                Store(r->Name, name);
                r->TargetKind = 0;
                r->TargetNumber = 0;
            }
            break;
        case 54:
            if (auto r = At(inst.Messages, index)) {
                Store(r->Name, name);
                Store(r->Line1, "");
                Store(r->Line2, "");
                r->Interface = 0;
            }
            break;
        case 5:
        case 12:
            if (auto r = At(inst.TimedFunctions, index)) {
                Store(r->Name, name);
                r->TargetKind = 0;
                r->TargetNumber = 0;
                r->Level = 255;
                r->Delay = 60;
            }
            break;
        case 6:
            if (auto r = At(inst.Motors, index)) {
                Store(r->Name, name);
                r->DirectionRelay = 0;
                r->PowerOutput = 0;
                r->RunTime = 20;
            }
            break;
        case 7:
            if (auto r = At(inst.Fans, index)) {
                Store(r->Name, name);
                r->LightKind = 0;
                r->LightNumber = 0;
                r->LightLevel = 255;
                r->FanRelay = 0;
                r->Delay = 120;
            }
            break;
        case 8:
            if (auto r = At(inst.LocalMoods, index)) {
                Store(r->Name, name);
                r->Toggle = 1;
                ClearSteps(*r);
            }
            break;
        case 9:
            if (auto r = At(inst.TimedLocalMoods, index)) {
                Store(r->Name, name);
                r->Repeat = 0;
                ClearSteps(*r);
                // ClearSteps does not touch Delay, so it is reset separately.
                for (auto& s : r->Steps) s.Delay = 0;
            }
            break;
        case 10:
            if (auto r = At(inst.GeneralMoods, index)) {
                Store(r->Name, name);
                // Starts at 1, as output numbers do; entry 0 keeps its value.
                for (std::size_t n = 1; n < r->RelayState.size(); ++n) r->RelayState[n] = 3;
                for (std::size_t n = 1; n < r->DimmerState.size(); ++n) r->DimmerState[n] = 3;
                for (auto& e : r->Extras) {
                    e.Kind = 0;
                    e.Number = 0;
                    e.Level = 0;
                }
            }
            break;
        case 31:
            if (auto r = At(inst.AudioZones, index)) {
                Store(r->Name, name);
                r->ZoneType = 0;
                r->SystemZone = 0;
            }
            break;
        case 20:
            if (auto r = At(inst.Sensors, index)) {
                Store(r->Name, name);
                r->Type = 0;
                r->DayValue = 0;
                r->NightValue = 0;
                r->HeatOutput = 0;
                r->CoolOutput = 0;
            }
            break;
        case 60:
            if (auto r = At(inst.Conditions, index)) {
                Store(r->Name, name);
                // The four term arrays run in parallel: index t in each belongs to the same term,
                // so they are cleared together.
                for (std::size_t t = 0; t < 5; ++t) {
                    r->TermKind[t] = 0;
                    r->TermNumber[t] = 0;
                    r->TermLevel[t] = 0;
                    r->TermOperator[t] = 0;
                }
            }
            break;
        case 4:
            if (auto r = At(inst.IfThenElses, index)) {
                Store(r->Name, name);
                r->CondKind = 0;
                r->CondNumber = 0;
                r->ThenKind = 0;
                r->ThenNumber = 0;
                r->ThenLevel = 255;
                r->ElseKind = 0;
                r->ElseNumber = 0;
                r->ElseLevel = 255;
            }
            break;
        case 3:
            if (auto r = At(inst.ProcessFunctions, index)) {
                Store(r->Name, name);
                r->MonitorKind = 0;
                r->MonitorNumber = 0;
                r->MonitorLevel = 255;
                r->Effect = 1;
                r->ActionKind = 0;
                r->ActionNumber = 0;
                r->ActionLevel = 255;
            }
            break;
        case 15:
            if (auto r = At(inst.Flags, index)) Store(r->Name, name);
            break;
        case 101:
            if (auto r = At(inst.Rooms, index)) Store(r->Name, name);
            break;
        default:
            break;
    }
}

namespace {

// Copies the whole source record over the destination and names it again.
template <class Array>
void CopyRecord(Array& a, int dest, int source, const std::string& name) {
    auto* d = At(a, dest);
    auto* s = At(a, source);
    // If only the source is outside the array, dest keeps the name and defaults InitNewElement has
    // just given it.
    if (!d || !s) return;
    if (d != s) *d = *s;
    // Must follow the assignment, which brings the source's own name along.
    Store(d->Name, name);
}

}  // namespace

// The name is read from the source before anything is written. dest and source have to differ,
// because InitNewElement resets dest before the source record is read. Store cuts the result to
// the field: with the nine characters of "Copie Of " in front, a full 50-character name loses its
// last nine.
void CopyElement(Installation& inst, int kind, int dest, int source) {
    const std::string name = GetText(34) + " " + GetText(22) + " " + ElementText(inst, kind, source, 0, false);
    InitNewElement(inst, kind, dest, name);
    switch (kind) {
        case 54: CopyRecord(inst.Messages, dest, source, name); break;
        case 5:
        case 12: CopyRecord(inst.TimedFunctions, dest, source, name); break;
        case 6: CopyRecord(inst.Motors, dest, source, name); break;
        case 7: CopyRecord(inst.Fans, dest, source, name); break;
        case 8: CopyRecord(inst.LocalMoods, dest, source, name); break;
        case 9: CopyRecord(inst.TimedLocalMoods, dest, source, name); break;
        case 10: CopyRecord(inst.GeneralMoods, dest, source, name); break;
        case 31: CopyRecord(inst.AudioZones, dest, source, name); break;
        case 20: CopyRecord(inst.Sensors, dest, source, name); break;
        case 60: CopyRecord(inst.Conditions, dest, source, name); break;
        case 4: CopyRecord(inst.IfThenElses, dest, source, name); break;
        case 3: CopyRecord(inst.ProcessFunctions, dest, source, name); break;
        case 101: CopyRecord(inst.Rooms, dest, source, name); break;
        case 11:
            // A copy of a transparent function passes on to the same element as its source.
            if (auto d = At(inst.Transparents, dest)) {
                // The name is already in place from InitNewElement, so just the target is carried
                // over.
                if (auto s = At(inst.Transparents, source)) {
                    d->TargetKind = s->TargetKind;
                    d->TargetNumber = s->TargetNumber;
                }
            }
            break;
        // Kind 15 ends here: InitNewElement has stored the new name, and nothing more is taken
        // from the source.
        default:
            break;
    }
}

// Flags 0 matter here: with any other value ElementText adds separators such as " - ", and an
// unused element would no longer look blank.
bool ElementExists(const Installation& inst, int kind, int index) {
    if (index == -1) return false;
    return !IsBlank(Utf8Left(ElementText(inst, kind, index, 0, false), 50));
}

// ModuleInterfaceText puts a separator before the name even with flags 0, so the 50 characters
// examined are one blank and the first 49 of the name. An index outside the array gives no text
// and counts as not existing.
bool ItemExists(const Installation& inst, int listGroup, int index) {
    if (index == -1) return false;
    const auto text = ModuleInterfaceText(inst, listGroup, index, 0, false);
    return text && !IsBlank(Utf8Left(*text, 50));
}

}  // namespace zeb
