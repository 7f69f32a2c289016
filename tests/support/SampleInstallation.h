#pragma once
// A small sample installation of a house (MAGNORA): lights, dimmers, blinds, a temperature sensor, a touch
// panel, an analog input, moods, flags, a condition, a message and functions of every kind that refer to
// one another. Used by voztool's sample command (the README's picture of the main window, the printed
// report, trying the program by hand) and by the window tests' renderings.

#include "model/Installation.h"

namespace zeb::testing {

// Resets inst (English name tables must be applied by the caller), selects MAGNORA and fills the sample.
void MakeSampleInstallation(Installation& inst, AppStateRec& app);

}  // namespace zeb::testing
