// The module and interface lists and the options sheet of the printed report.
#include <string>

#include "model/Installation.h"
#include "model/Strings.h"
#include "printing/Report.h"
#include "texts/ElementCreation.h"
#include "texts/ElementTexts.h"
#include "texts/FieldText.h"
#include "texts/NameLookup.h"
#include "texts/NumberFormat.h"
#include "texts/ValueText.h"

namespace zeb {

namespace {

// The list number: a letter and at least two digits, right-aligned in three characters.
std::string ListNumber(char letter, int n) {
    // Number 7 becomes "O07"; number 120 becomes "O120", one character wider than the column's
    // usual three.
    std::string s = letter + FormatDigits(n, 2);
    if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
    return s;
}

}  // namespace

std::string ZoneName(const Installation& inst, bool audio, int n) {
    // Zones count from 1 but the array from 0, so zone 1 reads index 0. With 8 zones, 0 and 9 both
    // fail the test and end at text 207.
    if (audio && n >= 1 && n <= static_cast<int>(inst.AudioZones.size()))
        return DecodeField(inst.AudioZones[static_cast<std::size_t>(n - 1)].Name.Raw());
    if (!audio && n >= 1 && n <= static_cast<int>(inst.Sensors.size()))
        return DecodeField(inst.Sensors[static_cast<std::size_t>(n - 1)].Name.Raw());
    return GetText(207);
}

// The header comes before the loop, so an empty list still gives a page with its header.
bool Report::PrintModuleList(int kind) {
    PrintPageHeader(kind, -1, "");
    const bool interfaces = kind == 21;
    for (int i = 0; i <= 254; ++i) {
        // Numbers may have gaps, so all 255 are tried. The direct indexing of Modules and
        // Interfaces below relies on this test.
        if (!ItemExists(inst_, kind, i)) continue;
        // Asked only for an existing entry and before any of it is drawn, so a cancelled list
        // stops between two lines.
        if (Cancelled()) return false;
        // The size must be set before the limit test, which measures a line in the current font.
        // It is set again below because a page header printed in between may change it.
        f_.Font.Size = 12;
        if (BelowLimit(f_.TextHeight())) PrintPageHeader(kind, -1, "");
        f_.CurrentX = 0;
        f_.Font.Size = 12;
        const auto text = ModuleInterfaceText(inst_, kind, i, 0, false);
        // An entry without a text keeps its line, with number and type but an empty name.
        const std::string name = text ? RTrim(*text) : std::string();
        if (!interfaces) {
            const ModuleRec& m = inst_.Modules[static_cast<std::size_t>(i)];
            f_.PrintOn(f_.AtLeft(ListNumber('O', i), 0));
            f_.PrintOn(f_.AtLeft(TypeAbbrevAt(m.Type), 10));
            f_.PrintLine(f_.AtLeft(name, 21));
        } else {
            const InterfaceRec& r = inst_.Interfaces[static_cast<std::size_t>(i)];
            f_.PrintOn(f_.AtLeft(ListNumber('I', i), 0));
            f_.PrintOn(f_.AtLeft(TypeAbbrevAt(r.Type), 10));
            f_.PrintOn(f_.AtLeft(name, 21));
            // The shift drops the lowest bit, which is not part of the zone number: a stored 5
            // means zone 2, and a stored 1 means zone 0, printed as text 207.
            f_.PrintOn(f_.AtLeft(ZoneName(inst_, true, r.AudioZoneIr >> 1), 120));
            f_.PrintLine(f_.AtLeft(ZoneName(inst_, false, r.SensorZone), 150));
        }
        f_.Font.Size = 12;
    }
    return true;
}

void Report::PrintOptions() {
    PrintPageHeader(67, 0, "");
    f_.CurrentX = 0;
    const SystemSettingsRec& s = inst_.SystemSettings;
    // The font as the header leaves it is the font of the whole sheet; room() puts it back after
    // each later header.
    const ReportFont sheetFont = f_.Font;

    // Every line of the sheet that would reach below the bottom limit goes to a new page with the header.
    const auto room = [&] {
        if (BelowLimit(f_.TextHeight())) {
            PrintPageHeader(67, 0, "");
            f_.Font = sheetFont;
        }
    };
    const auto empty = [&] {
        // Empty lines pass the limit test too, so a gap at the foot of a page can open the next
        // one.
        room();
        f_.PrintLine();
    };
    const auto heading = [&](const std::string& text) {
        room();
        f_.PrintLine(f_.AtLeft(text, 0));
    };
    const auto label = [&](int id, const std::string& value) {
        // Tested once for the whole line: label and value share it, so no page break may fall
        // between them.
        room();
        f_.PrintOn(f_.AtLeft(GetText(id) + ": ", 10));
        f_.PrintLine(value);
    };

    std::string id;
    // A control code (a new installation holds zeros) is no character of the code.
    for (int i = 0; i < 6; ++i) {
        const Byte c = s.IdCodeChars[static_cast<std::size_t>(i)];
        if (c >= 32) id += static_cast<char>(c);
    }
    empty();
    heading(GetText(518) + ":");
    label(519, "'" + Trim(DecodeField(id)) + "'");
    label(520, ValueText(2, s.RelayDelay, 0));
    empty();
    heading(GetText(524) + ":");
    for (int d = 0; d < 7; ++d) {
        if (s.Workdays[static_cast<std::size_t>(d)] != 1) continue;  // 1 marks a workday
        room();
        // The seven day texts follow each other from 525, so d = 2 prints text 527.
        f_.PrintLine(f_.AtLeft(GetText(525 + d), 10));
    }
    empty();
    heading(GetText(925));
    label(926, ValueText(6, s.LongPress, 0));
    empty();
    heading(GetText(927));
    label(959, ElementText(inst_, s.StartKind, s.StartNumber, 3, false));
    label(918, ElementText(inst_, inst_.NoActionTimer.ServiceKind, inst_.NoActionTimer.ServiceNumber, 3, false));
    label(928, ValueText(7, inst_.NoActionTimer.Delay, 0));
    empty();
    empty();
    heading(GetText(120));
    // A heating or cooling type that no text names (only a damaged file holds one) shows nothing.
    label(96, s.HeatingType <= 3 ? GetText(951 + s.HeatingType) : std::string());
    // The heating texts run from 951 to 954 and the cooling texts follow at 955 and 956. The two
    // range tests therefore matter: a heating type of 4 would otherwise print the first cooling
    // text.
    label(97, s.CoolingType <= 1 ? GetText(955 + s.CoolingType) : std::string());
    // Both deltas are raised by 80 before they are formatted, so a delta of 4 is passed as 84; the
    // frost temperature goes in as stored.
    label(516, ValueText(1, static_cast<float>(s.HeatCoolDelta + 80), 0));
    label(517, ValueText(1, s.FrostTemperature, 0));
    label(99, ValueText(1, static_cast<float>(s.AnalogDelta + 80), 0));
    label(940, ValueText(9, s.LightHysteresis, 0));
    label(941, ValueText(9, s.HumidityHysteresis, 0));
}

}  // namespace zeb
