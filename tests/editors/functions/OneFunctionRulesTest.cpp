#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editors/functions/OneFunctionRules.h"
#include "model/Kinds.h"

using namespace zeb;

// Controls by kind: a transparent function has no level, delay, room or icon.
TEST(OneFunctionRules, LayoutByKind) {
    EXPECT_FALSE(OneFunctionLayoutOf(ElementKind::Transparent).Delay);
    EXPECT_FALSE(OneFunctionLayoutOf(ElementKind::Transparent).RoomIcon);
    EXPECT_FALSE(OneFunctionLayoutOf(ElementKind::Transparent).Level);
    for (int kind : {ElementKind::TimedFunction, ElementKind::MotionDetector}) {
        const OneFunctionLayout l = OneFunctionLayoutOf(kind);
        EXPECT_TRUE(l.Delay && l.RoomIcon && l.Level) << kind;
    }
}

// A new target keeps the level byte and takes the target's kind as the high byte.
TEST(OneFunctionRules, RebasedLevelTag) {
    EXPECT_EQ(RebasedLevelTag(1 * 256 + 0, 2), 2 * 256 + 0);
    EXPECT_EQ(RebasedLevelTag(2 * 256 + 127, 8), 8 * 256 + 127);
    EXPECT_EQ(RebasedLevelTag(255, 1), 1 * 256 + 255);
}

// The stored records: target from the key, level from the tag's low byte, delay as a 16-bit integer, the
// name as typed and blank-padded.
TEST(OneFunctionRules, Records) {
    const TimedFunctionRec t = MakeTimedFunction(" Stairs", ElementKey(2, 7), 2 * 256 + 128, 7200);
    EXPECT_EQ(t.TargetKind, 2);
    EXPECT_EQ(t.TargetNumber, 7);
    EXPECT_EQ(t.Level, 128);
    EXPECT_EQ(t.Delay, 7200);
    EXPECT_EQ(std::string(t.Name.Raw()), " Stairs" + std::string(43, ' '));
    EXPECT_EQ(MakeTimedFunction("x", 0, 0, 0x1FFFF).Delay, -1);  // only the tag's low 16 bits
    const TransparentRec r = MakeTransparent("T", ElementKey(15, 3));
    EXPECT_EQ(r.TargetKind, 15);
    EXPECT_EQ(r.TargetNumber, 3);
    EXPECT_EQ(r.Name.TrimmedString(), "T");
}
