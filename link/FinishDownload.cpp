/*
 * Rebuilds the installation from received blocks in a fixed order: reset, parse, then default flag
 * names, with the model's flag count clamped to the size of Flags.
 */
#include "link/FinishDownload.h"

#include <algorithm>

#include "centraltables/CentralTables.h"
#include "centraltables/TableModel.h"
#include "model/Reset.h"

namespace zeb {

void FinishDownload(const CommStore& store, Installation& inst, const AppStateRec& app) {
    ResetInstallation(inst, app);
    ParseAllTables(store, inst);
    const int flags = std::clamp<int>(inst.ModelLimits.MaxFlags, 0, static_cast<int>(inst.Flags.size()));
    for (int i = 0; i < flags; ++i) tables::SetDefaultName(inst.Flags[static_cast<size_t>(i)].Name, 77, i);
}

}  // namespace zeb
