#pragma once
// Turning received blocks into the installation after a successful receive.

#include "centraltables/CommBlocks.h"
#include "model/Installation.h"

namespace zeb {

// Empties the installation (its model stays), parses the receive areas of every block into it and names
// the model's flags "Flags 0", "Flags 1", ... (no block carries flag names).
void FinishDownload(const CommStore& store, Installation& inst, const AppStateRec& app);

}  // namespace zeb
