#pragma once
// The state the configuration program keeps for its whole run: the one installation it edits, the
// program-level state, whether the central unit holds the installation, and the live states that the
// central unit reports. The program owns one instance (Program()); tests make their own.

#include <array>
#include <cstddef>

#include "model/Installation.h"

namespace zeb {

// The states the central unit reports over the live link: 70 rows (element kinds 1..70) of 256 values
// (element numbers 0..255); element (kind, number) is entry (kind - 1) * 256 + number.
struct LiveStateTable {
    static constexpr int Rows = 70;
    static constexpr int Columns = 256;
    std::array<int, Rows * Columns> Values{};
    bool LiveReplySeen = false;  // set by every stored report; the poll tests and clears it

    // Entry of (kind, number); nullptr outside the table.
    int* At(int kind, int number) {
        if (kind < 1 || kind > Rows || number < 0 || number >= Columns) return nullptr;
        return &Values[static_cast<std::size_t>((kind - 1) * Columns + number)];
    }
    int Get(int kind, int number) const {
        if (kind < 1 || kind > Rows || number < 0 || number >= Columns) return 0;
        return Values[static_cast<std::size_t>((kind - 1) * Columns + number)];
    }
};

// The live-link reports that the main window stores (each sets LiveReplySeen).
void StoreRelayState(LiveStateTable& t, int nbr, int state);      // row 1: the state as received
void StoreDimmerState(LiveStateTable& t, int nbr, int percent);   // row 2: the level byte of the percentage
void StoreProcessState(LiveStateTable& t, int nbr, int state);    // row 3: 255 when not 0, else 0
void StoreFlagState(LiveStateTable& t, int nbr, int state);       // row 15: 255 when not 0, else 0
void StoreConditionState(LiveStateTable& t, int nbr, int state);  // row 60: 255 when not 0, else 0

struct ProgramData {
    Installation Inst;
    AppStateRec App;
    bool CentralUpToDate = false;  // true after the whole installation was sent, false after an edit
    LiveStateTable LiveStates;
};

// The running program's instance.
ProgramData& Program();

}  // namespace zeb
