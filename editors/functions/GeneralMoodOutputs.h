#pragma once
// The relay and dimmer states of a general mood while its editor is open: a working copy of the stored
// states with the selection of each list, and the list texts. Opening never changes the stored mood: the
// outputs that a general mood cannot switch (unnamed ones, a motor's direction relay, an output a sensor
// switches) are Uncoupled in the working copy, and reach the record only with OK.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zeb {

struct Installation;
struct GeneralMoodRec;

// The two output lists: relays (1) and dimmers (2), as the list kind of the editor.
inline constexpr int GeneralMoodRelays = 1;
inline constexpr int GeneralMoodDimmers = 2;
inline constexpr int GeneralMoodRelayCount = 184;
inline constexpr int GeneralMoodDimmerCount = 120;

struct OutputStateRec {
    std::uint8_t State = 0;
    bool Selected = false;
};

// What the value box shows for the selected outputs of one list.
struct GeneralMoodSelection {
    int Count = 0;       // selected outputs
    bool Mixed = false;  // two or more selected outputs in different states
    int Common = 0;      // the state of the first selected output (0 when none is selected)
};

class GeneralMoodOutputs {
public:
    // The working copy of mood's states; nothing is written to the installation.
    void Load(const Installation& inst, const GeneralMoodRec& mood);

    // The outputs of a list in list order: the named ones, 1..184 or 1..120.
    std::vector<int> Listed(const Installation& inst, int listKind) const;

    // Marks exactly the given outputs of the list as selected and tells what the value box shows.
    GeneralMoodSelection Select(int listKind, const std::vector<int>& numbers);
    // Sets every selected output of the list to level.
    void Apply(int listKind, int level);

    int State(int listKind, int number) const;
    bool Selected(int listKind, int number) const;

    // The list text of an output (MakeText): the state text cut to its first 9 characters, a tab, and the
    // output's number and name.
    std::string MakeText(const Installation& inst, int listKind, int number) const;
    // The state text alone: relays Off, On, Uncoupled or "????"; dimmers Off, Uncoupled or the percentage.
    std::string StateText(int listKind, int number) const;

    // Writes the states into a record: entries 1..184 and 1..120, entry 0 of each is 0.
    void Store(GeneralMoodRec& mood) const;

private:
    std::array<OutputStateRec, GeneralMoodRelayCount + 1> relays_{};
    std::array<OutputStateRec, GeneralMoodDimmerCount + 1> dimmers_{};

    OutputStateRec* Find(int listKind, int number);
    const OutputStateRec* Find(int listKind, int number) const;
};

}  // namespace zeb
