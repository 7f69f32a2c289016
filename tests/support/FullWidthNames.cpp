/*
 * Rewrites an Installation's text fields to fill their whole width, and takes and compares flat
 * snapshots of such fields. Both public renaming functions run the same walk, RenameEveryElement,
 * and differ just in the name maker handed down through WidenNames to Widen, which reads the width
 * from the field's type. StoredTexts walks the arrays separately and labels each text;
 * FirstTextDifference pairs two such lists by index. A field added to the walk needs an entry in
 * StoredTexts too, or changes to it go unseen by the comparison.
 */
#include "tests/support/FullWidthNames.h"

#include <cstdio>
#include <string_view>

namespace zeb::testing {

// The stem gives up six bytes for the blank and the five undefined bytes, so these fit whenever
// width is at least 6. With stem "Hall" and width 16 the fixed part takes 4 + 6 = 10 bytes and the
// loop adds "abcdef".
std::string FullWidthName(const std::string& stem, std::size_t width) {
    std::string name = stem.substr(0, width > 6 ? width - 6 : 0) + " " + UndefinedBytes;
    for (char c = 'a'; name.size() < width; c = c == 'z' ? 'a' : static_cast<char>(c + 1)) name += c;
    // Cuts something just for widths below 6, where the blank and the five bytes alone are already
    // too long.
    name.resize(width);
    return name;
}

std::string WideName(const std::string& stem, std::size_t width) {
    // Keeps six bytes free as FullWidthName does, so a stem is cut at the same point and a width
    // over 6 ends in at least five 'W's: "Kitchen" at width 10 gives "Kitc WWWWW".
    std::string name = stem.substr(0, width > 6 ? width - 6 : 0) + " ";
    name.resize(width, 'W');
    return name;
}

namespace {

using NameMaker = std::string (*)(const std::string& stem, std::size_t width);

template <std::size_t N>
void Widen(Text<N>& text, NameMaker make) {
    // Blank fields stay blank, so an unused element does not turn into a used one. The stem is
    // trimmed first, because old padding would take the room meant for the filler.
    if (!text.IsBlank()) text = make(text.TrimmedString(), N);
}

template <typename Array>
void WidenNames(Array& records, NameMaker make) {
    for (auto& rec : records) Widen(rec.Name, make);
}

void RenameEveryElement(Installation& inst, NameMaker make) {
    WidenNames(inst.Rooms, make);
    WidenNames(inst.NotConnected, make);
    WidenNames(inst.Transparents, make);
    WidenNames(inst.Flags, make);
    WidenNames(inst.TimedFunctions, make);
    WidenNames(inst.IfThenElses, make);
    WidenNames(inst.Fans, make);
    WidenNames(inst.Motors, make);
    WidenNames(inst.LocalMoods, make);
    WidenNames(inst.TimedLocalMoods, make);
    WidenNames(inst.GeneralMoods, make);
    WidenNames(inst.Sensors, make);
    WidenNames(inst.AudioZones, make);
    WidenNames(inst.SecurityZoneNames, make);
    WidenNames(inst.Conditions, make);
    WidenNames(inst.ProcessFunctions, make);
    for (auto& msg : inst.Messages) {
        // A message counts as used by its name alone: with a blank name its lines stay as they
        // are, even when they hold text.
        if (msg.Name.IsBlank()) continue;
        Widen(msg.Name, make);
        Widen(msg.Line1, make);
        Widen(msg.Line2, make);
    }
    for (auto& iface : inst.Interfaces) {
        // Type 0 is treated as an unused slot, here and for the modules below, whatever its name
        // holds.
        if (iface.Type == 0) continue;
        Widen(iface.Name, make);
        for (auto& key : iface.Buttons) {
            Widen(key.Comment, make);
            Widen(key.EngravingTop, make);
            Widen(key.EngravingBottom, make);
        }
    }
    for (auto& module : inst.Modules) {
        if (module.Type == 0) continue;
        Widen(module.Name, make);
        for (auto& out : module.Outputs) Widen(out.Name, make);
    }
    auto& sys = inst.SystemSettings;
    for (NameText* text : {&sys.SiteName, &sys.SiteAddress1, &sys.SiteAddress2, &sys.InstallerName,
                           &sys.InstallerAddress1, &sys.InstallerAddress2})
        Widen(*text, make);
}

}  // namespace

void MakeNamesFullWidth(Installation& inst) { RenameEveryElement(inst, FullWidthName); }

void MakeNamesWide(Installation& inst) { RenameEveryElement(inst, WideName); }

std::vector<std::string> StoredTexts(const Installation& inst) {
    std::vector<std::string> out;
    auto add = [&out](const std::string& where, std::string_view raw) { out.push_back(where + ": " + std::string(raw)); };
    auto names = [&add](const std::string& array, const auto& records) {
        // No blank or type test here: unused elements are listed too, so an entry's index depends
        // on the array sizes and not on which elements are in use.
        for (std::size_t i = 0; i < records.size(); ++i) add(array + std::to_string(i), records[i].Name.Raw());
    };
    names("Rooms", inst.Rooms);
    names("NotConnected", inst.NotConnected);
    names("Transparents", inst.Transparents);
    names("Flags", inst.Flags);
    names("TimedFunctions", inst.TimedFunctions);
    names("IfThenElses", inst.IfThenElses);
    names("Fans", inst.Fans);
    names("Motors", inst.Motors);
    names("LocalMoods", inst.LocalMoods);
    names("TimedLocalMoods", inst.TimedLocalMoods);
    names("GeneralMoods", inst.GeneralMoods);
    names("Sensors", inst.Sensors);
    names("AudioZones", inst.AudioZones);
    names("SecurityZoneNames", inst.SecurityZoneNames);
    names("Conditions", inst.Conditions);
    names("ProcessFunctions", inst.ProcessFunctions);
    names("Messages", inst.Messages);
    for (std::size_t i = 0; i < inst.Messages.size(); ++i) {
        add("Messages" + std::to_string(i) + ".Line1", inst.Messages[i].Line1.Raw());
        add("Messages" + std::to_string(i) + ".Line2", inst.Messages[i].Line2.Raw());
    }
    names("Interfaces", inst.Interfaces);
    for (std::size_t i = 0; i < inst.Interfaces.size(); ++i) {
        for (std::size_t k = 0; k < inst.Interfaces[i].Buttons.size(); ++k) {
            const ButtonRec& key = inst.Interfaces[i].Buttons[k];
            const std::string where = "Interfaces" + std::to_string(i) + ".Key" + std::to_string(k);
            add(where + ".Comment", key.Comment.Raw());
            add(where + ".EngravingTop", key.EngravingTop.Raw());
            add(where + ".EngravingBottom", key.EngravingBottom.Raw());
        }
    }
    names("Modules", inst.Modules);
    for (std::size_t i = 0; i < inst.Modules.size(); ++i)
        names("Modules" + std::to_string(i) + ".Output", inst.Modules[i].Outputs);
    const SystemSettingsRec& sys = inst.SystemSettings;
    add("SiteName", sys.SiteName.Raw());
    add("SiteAddress1", sys.SiteAddress1.Raw());
    add("SiteAddress2", sys.SiteAddress2.Raw());
    add("InstallerName", sys.InstallerName.Raw());
    add("InstallerAddress1", sys.InstallerAddress1.Raw());
    add("InstallerAddress2", sys.InstallerAddress2.Raw());
    const ModemSettingsRec& modem = inst.ModemSettings;
    add("InitString", modem.InitString.Raw());
    add("PhoneNumber", modem.PhoneNumber.Raw());
    add("CallBackNumber", modem.CallBackNumber.Raw());
    return out;
}

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, 0x81 would be negative and print as ffffff81. The unsigned value
        // keeps it at two digits, which hex has room for.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
        }
    }
    return out;
}

}  // namespace

std::string FirstTextDifference(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) return Escaped(before[i]) + "  became  " + Escaped(after[i]);
    return before.size() == after.size() ? std::string() : "different number of texts";
}

}  // namespace zeb::testing
