// The interface sheets of the printed report: one page per named interface with its panel picture, its
// data and one band per key.
#include <string>

#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Strings.h"
#include "model/Utilities.h"
#include "printing/Report.h"
#include "texts/ElementTexts.h"
#include "texts/FieldText.h"
#include "texts/ValueText.h"

namespace zeb {

namespace {

bool IsOneOf(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}

// Analogue inputs and the input-only interfaces show no audio zone, sensor zone or infrared item.
bool HasZoneItems(int type) { return !IsOneOf(type, {11, 12, 17, 18, 19, 20, 21}); }
bool HasSensorLines(int type) { return IsOneOf(type, {11, 12, 21}); }
bool HasNoLines(int type) { return IsOneOf(type, {14, 15, 22, 24, 27}); }

std::string KeyHeading(int type, int k) {
    if (IsOneOf(type, {11, 12, 21})) return GetText(700) + " " + std::to_string(k + 1);
    if (IsOneOf(type, {9, 10, 17})) return GetText(701) + " " + std::to_string(k + 1);
    if (type == 18) return GetText(701) + " " + std::to_string(k + 9);
    if (type == 19) return GetText(701) + " " + std::to_string(k + 17);
    if (type == 20) return GetText(701) + " " + std::to_string(k + 25);
    return GetText(702) + " " + std::to_string(k + 1);
}

// Where the engravings of key k are drawn on the picture, relative to its top left corner, and in which
// size; false for the types that get no labels.
bool LabelPlace(int type, int k, double& dx, double& dy, double& size) {
    static constexpr double gridX[8] = {10, 19.5, 29, 10, 19.5, 29, 10, 29};
    static constexpr double gridY[8] = {29, 29, 29, 41, 41, 41, 53, 53};
    if (IsOneOf(type, {2, 4, 8})) {
        dx = gridX[k];
        dy = gridY[k];
        size = 5;
        return true;
    }
    if (IsOneOf(type, {9, 10})) {
        dx = 15;
        dy = 22 + 6.375 * k;
        size = 8;
        return true;
    }
    return false;
}

std::string Raw(std::string_view field) { return DecodeField(field); }

}  // namespace

bool Report::PrintInterfaceSheets() {
    for (int slot = 0; slot < static_cast<int>(inst_.Interfaces.size()); ++slot) {
        if (inst_.Interfaces[static_cast<std::size_t>(slot)].Name == EmptyName) continue;
        if (Cancelled()) return false;
        PrintInterfaceSheet(slot);
    }
    return true;
}

void Report::PrintInterfaceSheet(int slot) {
    const InterfaceRec& r = inst_.Interfaces[static_cast<std::size_t>(slot)];
    const int type = r.Type;
    const std::string title = Trim(Raw(r.Name.Raw()));
    PrintPageHeader(22, -1, title);

    // The panel picture, centred in an 85 mm square whose top left corner is at (0, 19).
    std::optional<PictureSize> picture;
    if (src_.PanelPictureSize) picture = src_.PanelPictureSize(type);
    const double w = picture ? picture->Width : 0;
    const double h = picture ? picture->Height : 0;
    const double xp = (85 - w) / 2;
    const double yp = (85 - h) / 2 + 19;
    if (picture) f_.Picture(type, xp, yp, w, h);

    // The interface's data, from where the header left the print position.
    const std::size_t typeIndex = static_cast<std::size_t>(type);
    const auto item = [&](const std::string& label, const std::string& value) {
        f_.Font.Underline = true;
        f_.PrintLine(f_.AtLeft(label, 90));
        f_.Font.Underline = false;
        f_.CurrentY += 1;
        f_.PrintLine(f_.AtLeft(value, 95));
        f_.CurrentY += 2;
    };
    item(GetText(706) + ":", std::to_string(slot));
    item(GetText(16) + ":", Raw(r.Name.Raw()));
    item(GetText(20) + ":", typeIndex < TypeNames.size() ? TypeNames[typeIndex] : std::string());
    if (HasZoneItems(type)) {
        item(GetText(708) + ": ", ZoneName(inst_, true, (r.AudioZoneIr & 254) / 2));
        item(GetText(709) + ": ", ZoneName(inst_, false, r.SensorZone));
        f_.Font.Underline = true;
        if (r.AudioZoneIr & InfraredBit) f_.PrintLine(f_.AtLeft(GetText(707), 90));
        f_.Font.Underline = false;
    }

    // The engravings on the picture, at the places of the keys (a sheet continued on a further page keeps
    // them on the picture of its first page).
    for (int k = 0; k < static_cast<int>(r.Buttons.size()); ++k) {
        double dx = 0, dy = 0, size = 0;
        if (!ButtonPositionExists(k, type) || !LabelPlace(type, k, dx, dy, size)) continue;
        const ButtonRec& b = r.Buttons[static_cast<std::size_t>(k)];
        const ReportFont saved = f_.Font;
        const double x = f_.CurrentX, y = f_.CurrentY;
        f_.Font = ReportFont{"Courier", size};
        f_.CurrentY = yp + dy;
        f_.PrintLine(f_.AtLeft(Raw(b.EngravingTop.Raw()), xp + dx));
        f_.PrintLine(f_.AtLeft(Raw(b.EngravingBottom.Raw()), xp + dx));
        f_.Font = saved;
        f_.CurrentX = x;
        f_.CurrentY = y;
    }

    // One band per key at fixed places; a band that would reach below the bottom limit goes to a new page
    // with the sheet's header, and the bands after it follow it there at the same spacing.
    double bandOrigin = 105;
    double bodyTop = f_.CurrentY;  // where the page's body starts below its header
    for (int k = 0; k < static_cast<int>(r.Buttons.size()); ++k) {
        if (!ButtonPositionExists(k, type)) continue;
        const double top = bandOrigin + 19 * k;
        f_.CurrentX = 0;
        f_.CurrentY = top;
        f_.BeginMeasure();
        PrintKeyBand(r, k);
        const double height = f_.EndMeasure();
        if (top + height > f_.BottomEdge && top > bodyTop) {
            PrintPageHeader(22, -1, title);
            bodyTop = f_.CurrentY;
            bandOrigin = f_.CurrentY - 19 * k;
            f_.CurrentX = 0;
            f_.CurrentY = bandOrigin + 19 * k;
        }
        PrintKeyBand(r, k);
    }
}

void Report::PrintKeyBand(const InterfaceRec& r, int k) {
    const int type = r.Type;
    const ButtonRec& b = r.Buttons[static_cast<std::size_t>(k)];

    // Heading.
    f_.Font.Underline = true;
    f_.Font.Size = 10;
    f_.PrintOn(f_.AtLeft(KeyHeading(type, k), 0));
    f_.Font.Underline = false;
    f_.PrintOn("   ");

    // Engravings, in the column that starts after the heading, on whole millimetres.
    f_.Font.Size = 9;
    f_.CurrentY += 0.5;
    const double x0 = RoundMm(f_.CurrentX);
    const double y0 = RoundMm(f_.CurrentY);
    f_.Font.Bold = true;
    f_.PrintLine(f_.AtLeft(Raw(b.EngravingTop.Raw()), x0));
    f_.PrintOn(f_.AtLeft(Raw(b.EngravingBottom.Raw()), x0));
    f_.Font.Bold = false;

    // Remarks, split at the first carriage return (and the line feed after it, when there is one).
    f_.CurrentY = y0;
    f_.Font.Italic = true;
    const std::string comment = Raw(b.Comment.Raw());
    const std::size_t cr = comment.find('\r');
    if (cr != std::string::npos) {
        std::size_t rest = cr + 1;
        if (rest < comment.size() && comment[rest] == '\n') ++rest;
        // A further line break in the second line prints as a blank.
        std::string second = comment.substr(rest);
        for (char& c : second)
            if (c == '\r' || c == '\n') c = ' ';
        f_.PrintLine(f_.AtLeft(comment.substr(0, cr), x0 + 20));
        f_.PrintLine(f_.AtLeft(second, x0 + 20));
    } else {
        f_.PrintLine(f_.AtLeft(comment, x0 + 20));
        f_.PrintLine();
    }
    f_.Font.Italic = false;

    // The lines below, from the resume position.
    f_.CurrentY += 0.5;
    const double x1 = RoundMm(f_.CurrentX);
    const double y1 = RoundMm(f_.CurrentY);
    f_.Font.Name = "Arial";
    f_.Font.Size = 9;
    f_.CurrentX = x1;
    f_.CurrentY = y1;
    if (HasNoLines(type)) return;
    if (HasSensorLines(type)) {
        const int n = b.ShortNumber;
        if (n < 1 || n > static_cast<int>(inst_.Sensors.size())) return;  // none, or no such sensor
        const SensorRec& s = inst_.Sensors[static_cast<std::size_t>(n - 1)];
        const int sensorType = s.Type & 7;
        f_.PrintOn(f_.AtLeft(GetText(120) + ": ", 10));
        f_.PrintOn(SensorTypeNames[static_cast<std::size_t>(sensorType)]);
        f_.PrintOn(f_.AtLeft(GetText(16) + ": ", 60));
        f_.PrintLine(Raw(s.Name.Raw()));
        if (sensorType != SensorType::Temperature) return;
        const auto output = [&](int nr) {
            return nr == 0 ? GetText(207) : RTrim(ElementText(inst_, 1, nr, 3, false));
        };
        f_.PrintOn(f_.AtLeft(GetText(715) + ": ", 10));
        f_.PrintOn(output(s.HeatOutput));
        f_.PrintOn(f_.AtLeft(GetText(716) + ": ", 110));
        f_.PrintLine(output(s.CoolOutput));
        if (s.HeatOutput == 0 && s.CoolOutput == 0) return;
        f_.PrintOn(f_.AtLeft(GetText(717) + ": ", 10));
        f_.PrintOn(ValueText(1, s.DayValue, 65));
        f_.PrintOn(f_.AtLeft(GetText(718) + ": ", 60));
        f_.PrintLine(ValueText(1, s.NightValue, 65));
        return;
    }
    f_.PrintOn(f_.AtLeft(GetText(922) + ": ", 10));
    f_.PrintLine(RTrim(ElementText(inst_, b.ShortKind & KindBits, b.ShortNumber, 3, false)));
    f_.PrintOn(f_.AtLeft(GetText(923) + ": ", 10));
    f_.PrintLine(RTrim(ElementText(inst_, b.LongKind & KindBits, b.LongNumber, 3, false)));
    f_.Font.Size = 7;
    f_.PrintOn(f_.AtLeft("  ", 10));
    bool separator = false;
    const auto flag = [&](bool on, int text) {
        if (!on) return;
        if (separator) f_.PrintOn(", ");
        f_.PrintOn(GetText(text));
        separator = true;
    };
    flag(b.ShortKind & ButtonControlBit, 711);
    flag(b.ShortKind & RemoteControlBit, 710);
    flag(b.LongKind & InputInvertedBit, 931);
}

}  // namespace zeb
