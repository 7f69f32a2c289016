/*
 * Holds an editable copy of a general mood's relay and dimmer states, each with a selected flag,
 * until they are written back. Load fills both arrays, Select marks outputs and sums up their
 * states, Apply gives the marked ones a level, and Store copies the states into a record. Load has
 * to run first: before it every state is 0, and Store would write Off everywhere.
 */
#include "editors/functions/GeneralMoodOutputs.h"

#include <algorithm>

#include "model/Classes.h"
#include "model/Installation.h"
#include "model/Strings.h"
#include "model/ValueKinds.h"
#include "texts/ElementTexts.h"

namespace zeb {

namespace {

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& s, size_t n) {
    size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length, so a letter is never cut in half: 0xC3 is below
        // 0xE0 and moves on 2 bytes for one character.
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++count;
    }
    // A last sequence that is cut short can carry i past the end, hence the clamp.
    return s.substr(0, std::min(i, s.size()));
}

std::string OutputName(const Installation& inst, int listKind, int n) {
    return listKind == GeneralMoodRelays ? RelayOutputName(inst, n) : DimmerOutputName(inst, n);
}

}  // namespace

void GeneralMoodOutputs::Load(const Installation& inst, const GeneralMoodRec& mood) {
    for (int n = 1; n <= GeneralMoodRelayCount; ++n) {
        const bool fixed = IsBlank(RelayOutputName(inst, n)) || IsRelayOutputUsed(inst, n);
        relays_[static_cast<size_t>(n)] = {fixed ? std::uint8_t(UncoupledLevel) : mood.RelayState[static_cast<size_t>(n)], false};
    }
    for (int n = 1; n <= GeneralMoodDimmerCount; ++n) {
        const bool fixed = IsBlank(DimmerOutputName(inst, n)) || IsDimmerOutputUsed(inst, n);
        dimmers_[static_cast<size_t>(n)] = {fixed ? std::uint8_t(UncoupledLevel) : mood.DimmerState[static_cast<size_t>(n)], false};
    }
}

std::vector<int> GeneralMoodOutputs::Listed(const Installation& inst, int listKind) const {
    std::vector<int> numbers;
    const int last = listKind == GeneralMoodRelays ? GeneralMoodRelayCount : GeneralMoodDimmerCount;
    // Tests the name alone, so a named output that Load set to Uncoupled because it is in use
    // still appears here.
    for (int n = 1; n <= last; ++n)
        if (!IsBlank(OutputName(inst, listKind, n))) numbers.push_back(n);
    return numbers;
}

OutputStateRec* GeneralMoodOutputs::Find(int listKind, int number) {
    // The arrays have one spare entry at 0, so a number is its own index (relay 184 is the last of
    // 185 entries). Number 0 and unknown list kinds give null.
    if (listKind == GeneralMoodRelays && number >= 1 && number <= GeneralMoodRelayCount) return &relays_[static_cast<size_t>(number)];
    if (listKind == GeneralMoodDimmers && number >= 1 && number <= GeneralMoodDimmerCount) return &dimmers_[static_cast<size_t>(number)];
    return nullptr;
}

const OutputStateRec* GeneralMoodOutputs::Find(int listKind, int number) const {
    return const_cast<GeneralMoodOutputs*>(this)->Find(listKind, number);
}

// Clears the whole list first, so marks of an earlier selection don't survive; the other list
// keeps its own.
GeneralMoodSelection GeneralMoodOutputs::Select(int listKind, const std::vector<int>& numbers) {
    auto clear = [](auto& work) {
        for (OutputStateRec& o : work) o.Selected = false;
    };
    if (listKind == GeneralMoodRelays) clear(relays_);
    else clear(dimmers_);
    GeneralMoodSelection s;
    for (int n : numbers) {
        OutputStateRec* o = Find(listKind, n);
        if (!o) continue;
        o->Selected = true;
        // The first output found sets Common and later ones are compared with it: states 255, 255,
        // 0 give Count 3, Common 255, Mixed true.
        if (s.Count == 0) s.Common = o->State;
        else if (o->State != s.Common) s.Mixed = true;
        ++s.Count;
    }
    return s;
}

// Changes nothing when no output is marked. Entry 0 is never marked, because Find refuses it.
void GeneralMoodOutputs::Apply(int listKind, int level) {
    auto apply = [level](auto& work) {
        for (OutputStateRec& o : work)
            if (o.Selected) o.State = static_cast<std::uint8_t>(level & 0xFF);
    };
    if (listKind == GeneralMoodRelays) apply(relays_);
    else apply(dimmers_);
}

int GeneralMoodOutputs::State(int listKind, int number) const {
    const OutputStateRec* o = Find(listKind, number);
    // An unknown output reads as 0, the same value as Off.
    return o ? o->State : 0;
}

bool GeneralMoodOutputs::Selected(int listKind, int number) const {
    const OutputStateRec* o = Find(listKind, number);
    return o && o->Selected;
}

std::string GeneralMoodOutputs::StateText(int listKind, int number) const {
    const int state = State(listKind, number);
    if (state == 0) return GetText(403);
    // Off and Uncoupled are settled for both lists before the rest, so the Uncoupled level is
    // never shown as a percentage.
    if (state == UncoupledLevel) return GetText(401);
    if (listKind == GeneralMoodRelays) return state == 255 ? GetText(402) : "????";
    return std::to_string(DimLevelToPercent(state)) + " %";
}

std::string GeneralMoodOutputs::MakeText(const Installation& inst, int listKind, int number) const {
    return FirstCharacters(StateText(listKind, number), 9) + "\t" +
           ElementText(inst, listKind == GeneralMoodRelays ? 1 : 2, number, 2, false);
}

// Writes just the two state arrays; the record's other fields and the selection flags are left
// out.
void GeneralMoodOutputs::Store(GeneralMoodRec& mood) const {
    mood.RelayState[0] = 0;
    mood.DimmerState[0] = 0;
    for (int n = 1; n <= GeneralMoodRelayCount; ++n) mood.RelayState[static_cast<size_t>(n)] = relays_[static_cast<size_t>(n)].State;
    for (int n = 1; n <= GeneralMoodDimmerCount; ++n) mood.DimmerState[static_cast<size_t>(n)] = dimmers_[static_cast<size_t>(n)].State;
}

}  // namespace zeb
