/*
 * Passes the text builders' lookups on to the model unchanged. Limits returns a reference into the
 * installation, not a copy, so it must not outlive inst.
 */
#include "texts/ModelAccess.h"

#include "model/Classes.h"
#include "model/Installation.h"

namespace zeb {

const ModelLimitsRec& Limits(const Installation& inst) { return inst.ModelLimits; }
int RelayModuleOf(const Installation& inst, int nr) { return FindRelayModule(inst, nr); }
int DimmerModuleOf(const Installation& inst, int nr) { return FindDimmerModule(inst, nr); }
int MotorModuleOf(const Installation& inst, int nr) { return FindMotorModule(inst, nr); }
int ItemClassOf(const Installation& inst, int index, int which) { return GetItemClass(inst, index, which); }

}  // namespace zeb
