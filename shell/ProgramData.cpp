#include "shell/ProgramData.h"

#include "model/ValueKinds.h"

namespace zeb {

namespace {
void Store(LiveStateTable& t, int kind, int nbr, int value) {
    t.LiveReplySeen = true;
    if (int* e = t.At(kind, nbr)) *e = value;
}
}  // namespace

void StoreRelayState(LiveStateTable& t, int nbr, int state) { Store(t, 1, nbr, state); }
void StoreDimmerState(LiveStateTable& t, int nbr, int percent) { Store(t, 2, nbr, PercentToDimLevel(percent)); }
void StoreProcessState(LiveStateTable& t, int nbr, int state) { Store(t, 3, nbr, state != 0 ? 255 : 0); }
void StoreFlagState(LiveStateTable& t, int nbr, int state) { Store(t, 15, nbr, state != 0 ? 255 : 0); }
void StoreConditionState(LiveStateTable& t, int nbr, int state) { Store(t, 60, nbr, state != 0 ? 255 : 0); }

ProgramData& Program() {
    static ProgramData data;
    return data;
}

}  // namespace zeb
