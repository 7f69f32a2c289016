/*
 * Chooses the controls for a one-target function and packs the dialog's key and tags into the
 * record to be stored.
 */
#include "editors/functions/OneFunctionRules.h"

#include "model/Kinds.h"

namespace zeb {

OneFunctionLayout OneFunctionLayoutOf(int kind) {
    OneFunctionLayout layout;
    if (kind == ElementKind::Transparent) return layout;
    layout.Delay = true;
    layout.RoomIcon = true;
    layout.Level = true;
    return layout;
}

std::int32_t RebasedLevelTag(std::int32_t oldTag, int targetKind) {
    // Tag 1535 (5 * 256 + 255) with target kind 2 becomes 767 (2 * 256 + 255).
    return static_cast<std::int32_t>(((targetKind & 0xFF) << 8) | (oldTag & 0xFF));
}

TransparentRec MakeTransparent(const std::string& rawName, int targetKey) {
    TransparentRec r;
    r.Name.Assign(rawName);
    r.TargetKind = static_cast<Byte>(ElementKeyKind(targetKey));
    r.TargetNumber = static_cast<Byte>(ElementKeyNumber(targetKey));
    return r;
}

TimedFunctionRec MakeTimedFunction(const std::string& rawName, int targetKey, std::int32_t levelTag,
                                   std::int32_t delayTag) {
    TimedFunctionRec r;
    r.TargetKind = static_cast<Byte>(ElementKeyKind(targetKey));
    r.TargetNumber = static_cast<Byte>(ElementKeyNumber(targetKey));
    r.Level = static_cast<Byte>(levelTag & 0xFF);
    // The low 16 bits are read as a signed number: 300 stays 300, while 40000 turns into -25536.
    r.Delay = static_cast<Integer>(static_cast<std::int16_t>(delayTag & 0xFFFF));  // the tag as a 16-bit integer
    r.Name.Assign(rawName);
    return r;
}

}  // namespace zeb
