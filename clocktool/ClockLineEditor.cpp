/*
 * Holds the rules of the clock line editor apart from its window: which fields show for the
 * current choices, which levels suit a target, what reference date is stored, and how typed dates
 * and times are read. The parsers trim the text, split it into runs of digits and check the
 * resulting values, giving nothing when the text doesn't fit. The message functions then build the
 * matching text in the program's languages. The functions keep no state, so the result depends on
 * the arguments and the language in use.
 */
#include "clocktool/ClockLineEditor.h"

#include <cstdio>
#include <vector>

#include "clocktool/ClockDates.h"
#include "model/Strings.h"
#include "model/ValueKinds.h"

namespace zeb {

using namespace std::chrono;

// Kinds 21 to 27 share entry 65 and kinds 32 to 49 share entry 66; another kind is its own group.
int ClockEditGroupOf(int kind) {
    if (kind >= 21 && kind <= 27) return 65;
    if (kind >= 32 && kind <= 49) return 66;
    return kind;
}

ClockEditSetting ClockEditShowSetting(const ClockEditChoice& c) {
    ClockEditSetting s;
    if (c.GroupChosen && c.ElementData) {
        // The element data carries the kind above its low byte: 6661 is 26 * 256 + 5, so k is 26.
        // That kind hides the level, takes icon 7 and forces the tag 26 * 256 + 255 = 6911.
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
    // Tables 1 and 2 leave here, so their repeat and date fields keep the defaults of
    // ClockEditSetting.
    if (t == 1 || t == 2) return s;
    s.RepeatShown = true;
    s.RepeatCountShown = c.RepeatUnit != 0;
    switch (c.RepeatUnit) {
    case 1:
    case 2: s.DateShown = false; break;
    case 3:
    case 6:
    // A line that repeats every single day runs on the same days whatever its reference date, so
    // the date is hidden. The comparison is on the text as typed: "01" still shows the date.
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
    // A dim level fits when converting it to a percentage and back returns the same value; a level
    // that falls between two percentages does not.
    case 6: return level == UncoupledLevel || PercentToDimLevel(DimLevelToPercent(level)) == level;
    case 51: return true;
    case 52: return level >= 1 && level <= 8;
    default: return level == 0 || level == 255;
    }
}

// A level that still suits the new kind is kept: 3 stays 3 for kind 52. Otherwise a default
// replaces it: 0 becomes 1 for kind 52, and 8 becomes 255 for kind 10.
int ClockEditLevelForKind(int targetKind, int oldLevel) {
    if (ClockLevelFits(targetKind, oldLevel)) return oldLevel;
    return targetKind == 52 ? 1 : 255;
}

// Protects a stored value that the list cannot show. With 12 stored, a list of 10 entries and no
// choice by the user, the result is 12 and not the entry that happens to be shown; once the user
// chooses, the shown entry counts.
int ClockEditKeptChoice(int shown, int stored, int shownCount, bool chosenIn) {
    const bool storedShown = stored >= 0 && stored < shownCount;
    return chosenIn || storedShown ? shown : stored;
}

ClockDateTime ClockEditReferenceDate(int table, local_days chosen, int hour, int minute, int repeatKind, int count,
                                     ClockDateTime now) {
    const local_days monday = MondayOfWeek(now);
    const auto timeOfDay = hours{hour} + minutes{minute};
    if (table == 1 || table == 2) return monday - days{1} + timeOfDay;
    ClockDateTime d = chosen + timeOfDay;
    if (repeatKind < 1 || repeatKind > 7 || count < 1) return d;
    // Repeating lines are moved back to Monday 00:00 of the current week or earlier, so their
    // series already runs when that week begins. A date at or before that moment stays as chosen.
    const ClockDateTime limit = monday;
    if (repeatKind == 5) {
        for (int s = 0; d > limit && s < 3000; ++s) d = AddClockRepeat(d, 5, count, -1);
        return d;
    }
    // The difference of two moments gives the step in seconds, so the unit lengths stay defined in
    // AddClockRepeat alone. It is above zero here, because count is at least 1 and months have
    // returned already.
    const seconds step = AddClockRepeat(ClockDateTime{}, repeatKind, count) - ClockDateTime{};
    if (d > limit) {
        // Rounds up to the smallest number of steps that reaches the limit. Thursday 08:00 with a
        // three-day step lies 288000 seconds past Monday; divided by 259200 that gives k = 2, so
        // the date becomes the Friday before, 08:00.
        const long long k = ((d - limit).count() + step.count() - 1) / step.count();
        d -= step * k;
    }
    return d;
}

namespace {

// The result is a view into the caller's text, as are the pieces the parsers cut from it, so that
// text must outlive them.
std::string_view Trimmed(std::string_view t) {
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = t.find_last_not_of(" \t");
    return t.substr(first, last - first + 1);
}

bool AllDigits(std::string_view t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// Expects digits only and has no overflow check; the parsers pass at most four digits.
int Number(std::string_view digits) {
    int n = 0;
    for (char c : digits) n = 10 * n + (c - '0');
    return n;
}

// The runs of digits of t, when t holds nothing but digits and the separators given.
std::optional<std::vector<std::string_view>> DigitRuns(std::string_view t, std::string_view separators) {
    // Separators in a row count as one gap, so "1. 4. 2025" gives the runs "1", "4" and "2025".
    // The callers check the number and length of the runs.
    std::vector<std::string_view> runs;
    std::size_t i = 0;
    while (i < t.size()) {
        if (separators.find(t[i]) != std::string_view::npos) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        // Without this return a foreign character would leave i where it is and the loop would not
        // end.
        if (i == start) return std::nullopt;  // neither a digit nor a separator
        runs.push_back(t.substr(start, i - start));
    }
    return runs;
}

}  // namespace

std::optional<year_month_day> ParseClockEditDate(std::string_view text) {
    const std::string_view t = Trimmed(text);
    std::string_view d, m, y;
    if (AllDigits(t)) {
        if (t.size() != 6 && t.size() != 8) return std::nullopt;
        // Digits without separators are cut by position: "010425" gives day 01, month 04 and year
        // 25, which becomes 2025 below.
        d = t.substr(0, 2);
        m = t.substr(2, 2);
        y = t.substr(4);
    } else {
        const auto runs = DigitRuns(t, "-./ ");
        if (!runs || runs->size() != 3) return std::nullopt;
        d = (*runs)[0];
        m = (*runs)[1];
        y = (*runs)[2];
        if (d.size() > 2 || m.size() > 2 || (y.size() != 2 && y.size() != 4)) return std::nullopt;
    }
    const int yearValue = Number(y) + (y.size() == 2 ? 2000 : 0);
    const year_month_day date{year{yearValue}, month{static_cast<unsigned>(Number(m))},
                              day{static_cast<unsigned>(Number(d))}};
    // Day and month are not checked before this point; ok() refuses 31-02 as well as month 13.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::optional<minutes> ParseClockEditTime(std::string_view text) {
    const std::string_view t = Trimmed(text);
    std::string_view h, m;
    if (AllDigits(t)) {
        if (t.size() > 4) return std::nullopt;
        // One or two digits are hours alone; with three or four the last two are the minutes. "7"
        // is 07:00, "730" is 07:30.
        h = t.size() <= 2 ? t : t.substr(0, t.size() - 2);
        m = t.size() <= 2 ? std::string_view{} : t.substr(t.size() - 2);
    } else {
        // The count of runs is tested before front() and back(), so an empty text returns without
        // reaching them.
        const auto runs = DigitRuns(t, ":.");
        // One separator between the hours and the minutes, nothing before or after it.
        if (!runs || runs->size() != 2 || t.front() < '0' || t.front() > '9' || t.back() < '0' || t.back() > '9')
            return std::nullopt;
        // DigitRuns skips repeated separators, so "7:.30" also gives two runs; finding the first
        // and last separator at different places refuses it.
        if (t.find_first_of(":.") != t.find_last_of(":.")) return std::nullopt;
        h = (*runs)[0];
        m = (*runs)[1];
        if (h.size() > 2 || m.size() > 2) return std::nullopt;
    }
    const int hour = Number(h);
    const int minute = m.empty() ? 0 : Number(m);
    if (hour > 23 || minute > 59) return std::nullopt;
    return hours{hour} + minutes{minute};
}

// Four-digit years give a text that ParseClockEditDate reads back to the same day.
std::string ClockEditDateText(local_days day) {
    const year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    return text;
}

std::string ClockEditTimeText(minutes timeOfDay) {
    const hh_mm_ss hms{timeOfDay};
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()));
    return text;
}

namespace {

// The entries carry no language tag, so their position decides: these three tables must keep the
// same language order, and a translation must keep its %1 and %2 placeholders.
constexpr OwnText BadDateText{
    "\"%1\" is not a date. Type the reference date as day-month-year, for example 01-04-2025.",
    "\"%1\" אינו תאריך. הקלד את תאריך הייחוס כיום-חודש-שנה, לדוגמה 01-04-2025.",
    "\"%1\" is geen datum. Typ de referentiedatum als dag-maand-jaar, bijvoorbeeld 01-04-2025.",
    "« %1 » n'est pas une date. Tapez la date de référence sous la forme jour-mois-année, par exemple 01-04-2025.",
    "„%1“ ist kein Datum. Geben Sie das Bezugsdatum als Tag-Monat-Jahr ein, zum Beispiel 01-04-2025.",
    "«%1» no es una fecha. Escriba la fecha de referencia como día-mes-año, por ejemplo 01-04-2025.",
    "«%1» non è una data. Digitare la data di riferimento come giorno-mese-anno, per esempio 01-04-2025.",
    "\"%1\" não é uma data. Digite a data de referência como dia-mês-ano, por exemplo 01-04-2025.",
};

constexpr OwnText DateRangeText{
    "The reference date must lie between %1 and %2.",
    "תאריך הייחוס חייב להיות בין %1 ל-%2.",
    "De referentiedatum moet tussen %1 en %2 liggen.",
    "La date de référence doit se situer entre le %1 et le %2.",
    "Das Bezugsdatum muss zwischen %1 und %2 liegen.",
    "La fecha de referencia debe estar entre %1 y %2.",
    "La data di riferimento deve essere compresa tra %1 e %2.",
    "A data de referência deve estar entre %1 e %2.",
};

constexpr OwnText BadTimeText{
    "\"%1\" is not a time of day. Type the time as hours:minutes, from 00:00 to 23:59.",
    "\"%1\" אינו שעה ביום. הקלד את השעה כשעות:דקות, מ-00:00 עד 23:59.",
    "\"%1\" is geen tijdstip. Typ de tijd als uren:minuten, van 00:00 tot 23:59.",
    "« %1 » n'est pas une heure. Tapez l'heure sous la forme heures:minutes, de 00:00 à 23:59.",
    "„%1“ ist keine Uhrzeit. Geben Sie die Zeit als Stunden:Minuten ein, von 00:00 bis 23:59.",
    "«%1» no es una hora del día. Escriba la hora como horas:minutos, de 00:00 a 23:59.",
    "«%1» non è un'ora del giorno. Digitare l'ora come ore:minuti, da 00:00 a 23:59.",
    "\"%1\" não é uma hora do dia. Digite a hora como horas:minutos, de 00:00 a 23:59.",
};

}  // namespace

std::string ClockEditBadDateText(std::string_view typed) { return OwnTextOf(BadDateText, {Trimmed(typed)}); }

// The limits are written by ClockEditDateText, so the user sees them in the day-month-year form
// that the date field accepts.
std::string ClockEditDateRangeText(local_days first, local_days last) {
    return OwnTextOf(DateRangeText, {ClockEditDateText(first), ClockEditDateText(last)});
}

std::string ClockEditBadTimeText(std::string_view typed) { return OwnTextOf(BadTimeText, {Trimmed(typed)}); }

}  // namespace zeb
