#pragma once
// What the block builders and parsers need of the installation: counts bounded by the arrays, text bytes,
// default names and the output lookups.

#include <algorithm>
#include <cstddef>
#include <string>

#include "model/Installation.h"
#include "model/Strings.h"

namespace zeb {
namespace tables {

inline const ModelLimitsRec& Limits(const Installation& inst) { return inst.ModelLimits; }

// value limited to 0..max.
inline int Clamp(int value, int max) { return std::clamp(value, 0, std::max(max, 0)); }

// The number of records of an array that a block covers: the model's count, never more than the array.
template <class Array>
int Count(const Array& a, int modelCount) {
    return Clamp(modelCount, static_cast<int>(a.size()));
}
template <class Array>
int Count(const Array& a) {
    return static_cast<int>(a.size());
}

int ModuleCount(const Installation& inst);

template <std::size_t N>
std::string TextBytes(const Text<N>& t) {
    return std::string(t.Raw());
}
template <std::size_t N>
void SetTextBytes(Text<N>& t, const std::string& bytes) {
    t.Assign(bytes);
}
template <std::size_t N>
bool IsFree(const Text<N>& t) {
    return t.IsBlank();
}

// Sets a name from a UTF-8 text, in the installation's single-byte code.
void SetName(NameText& name, const std::string& utf8);
// The default name of a received element: string-table text `textId`, a blank and the index.
void SetDefaultName(NameText& name, int textId, int index);

}  // namespace tables
}  // namespace zeb
