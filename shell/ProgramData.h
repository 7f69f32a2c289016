#pragma once
// The state the configuration program keeps for its whole run: the one installation it edits, the
// program-level state, whether the central unit holds the installation, and the live states that the
// central unit reports with the poll's state. The program owns one instance (Program()); tests make their own.

#include "link/LivePoll.h"
#include "model/Installation.h"

namespace zeb {

struct ProgramData {
    Installation Inst;
    AppStateRec App;
    bool CentralUpToDate = false;  // true after the whole installation was sent, false after an edit
    LiveStateTable LiveStates;     // the states the central unit reported
    LivePollState LivePoll;        // the poll's mode, index and LiveReplySeen
};

// The running program's instance.
ProgramData& Program();

}  // namespace zeb
