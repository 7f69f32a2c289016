#pragma once
// The plain rules of the one-target function editor (transparent, timed and motion-detector functions):
// which controls a kind shows, the level tag of a newly chosen target and the record that OK stores.

#include <cstdint>
#include <string>

#include "model/Records.h"

namespace zeb {

struct OneFunctionLayout {
    bool Delay = false;     // the delay box and its spin button
    bool RoomIcon = false;  // the room and icon lists (display only)
    bool Level = false;     // the level box follows the chosen target
};

// The controls of a kind: 11 transparent (name and target only); 5 and 12 with level, delay, room and icon.
OneFunctionLayout OneFunctionLayoutOf(int kind);

// The level box's tag after choosing a target of targetKind: the level byte is kept and the target's kind
// becomes the high byte.
std::int32_t RebasedLevelTag(std::int32_t oldTag, int targetKind);

// The records OK stores, built from the dialog's values (name as record bytes; key = the chosen target's
// ElementKey; the level box's and delay box's tags).
TransparentRec MakeTransparent(const std::string& rawName, int targetKey);
TimedFunctionRec MakeTimedFunction(const std::string& rawName, int targetKey, std::int32_t levelTag,
                                   std::int32_t delayTag);

}  // namespace zeb
