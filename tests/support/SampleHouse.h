#pragma once
// The sample installation of a house (MAGNORA): lights, dimmers, blinds, a temperature sensor, a touch
// panel, moods, flags and functions that refer to one another. Written by "voztool sample" for trying the
// program by hand, and used by the window tests that render their screens with real-looking data.

#include "model/Installation.h"

namespace zeb::testing {

// Builds the sample house into inst (reset first) with app as the program state (English texts).
void MakeSampleHouse(Installation& inst, AppStateRec& app);

}  // namespace zeb::testing
