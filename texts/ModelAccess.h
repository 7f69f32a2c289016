#pragma once
// The model lookups the text builders use, in one place.

namespace zeb {

struct Installation;
struct ModelLimitsRec;

const ModelLimitsRec& Limits(const Installation& inst);
// The module index that holds relay (dimmer, motor) output nr, or -1.
int RelayModuleOf(const Installation& inst, int nr);
int DimmerModuleOf(const Installation& inst, int nr);
int MotorModuleOf(const Installation& inst, int nr);
// The class of module index (which 1) or interface index (which 2); 255 for another which.
int ItemClassOf(const Installation& inst, int index, int which);

}  // namespace zeb
