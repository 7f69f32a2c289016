#include "clocktool/ClockLineEditor.h"

#include "clocktool/ClockDates.h"
#include "model/ValueKinds.h"

namespace zeb {

using namespace std::chrono;

int ClockEditGroupOf(int kind) {
    if (kind >= 21 && kind <= 27) return 65;
    if (kind >= 32 && kind <= 49) return 66;
    return kind;
}

ClockEditSetting ClockEditShowSetting(const ClockEditChoice& c) {
    ClockEditSetting s;
    if (c.GroupChosen && c.ElementData) {
        const int k = (*c.ElementData & ~0xFF) / 256;
        const int level = c.LevelTag & 0xFF;
        auto forced = [&](int icon) {
            s.LevelShown = false;
            s.ForcedLevelTag = k * 256 + 255;
            s.Icon = icon;
        };
        if (k >= 21 && k <= 27) forced(k == 26 ? 7 : k == 25 ? 8 : k == 24 ? 9 : 6);
        else if (k >= 32 && k <= 49) forced(5);
        else if (k == 51) {
            s.LevelShown = true;
            s.Icon = 3;
        } else if (k == 54) forced(4);
        else if (k == 10) forced(1);
        else {
            s.LevelShown = true;
            s.Icon = level != 0 ? 1 : 2;
        }
    }
    const int t = c.Table;
    if (t == 1 || t == 2) return s;
    s.RepeatShown = true;
    s.RepeatCountShown = c.RepeatUnit != 0;
    switch (c.RepeatUnit) {
    case 1:
    case 2: s.DateShown = false; break;
    case 3:
    case 6:
    case 7: s.DateShown = c.RepeatText != "1"; break;
    default: s.DateShown = true; break;
    }
    return s;
}

bool ClockLevelFits(int targetKind, int level) {
    if (level < 0 || level > 255) return false;
    switch (targetKind) {
    case 1: return level == 0 || level == 255 || level == UncoupledLevel;
    case 2:
    case 6: return level == 0 || level == UncoupledLevel || DimLevelToPercent(level) != 0;
    case 51: return true;
    case 52: return level >= 1 && level <= 8;
    default: return level == 0 || level == 255;
    }
}

int ClockEditLevelForKind(int targetKind, int oldLevel) {
    if (ClockLevelFits(targetKind, oldLevel)) return oldLevel;
    return targetKind == 52 ? 1 : 255;
}

ClockDateTime ClockEditReferenceDate(int table, local_days chosen, int hour, int minute, int repeatKind, int count,
                                     ClockDateTime now) {
    const local_days monday = MondayOfWeek(now);
    const auto timeOfDay = hours{hour} + minutes{minute};
    if (table == 1 || table == 2) return monday - days{1} + timeOfDay;
    ClockDateTime d = chosen + timeOfDay;
    if (repeatKind < 1 || repeatKind > 7 || count < 1) return d;
    const ClockDateTime limit = monday;
    if (repeatKind == 5) {
        for (int s = 0; d > limit && s < 3000; ++s) d = AddClockRepeat(d, 5, count, -1);
        return d;
    }
    const seconds step = AddClockRepeat(ClockDateTime{}, repeatKind, count) - ClockDateTime{};
    if (d > limit) {
        const long long k = ((d - limit).count() + step.count() - 1) / step.count();
        d -= step * k;
    }
    return d;
}

}  // namespace zeb
