#include "tests/support/FullWidthNames.h"

#include <string_view>

namespace zeb::testing {

std::string FullWidthName(const std::string& stem, std::size_t width) {
    std::string name = stem.substr(0, width > 6 ? width - 6 : 0) + " " + UndefinedBytes;
    for (char c = 'a'; name.size() < width; c = c == 'z' ? 'a' : static_cast<char>(c + 1)) name += c;
    name.resize(width);
    return name;
}

namespace {

template <std::size_t N>
void Widen(Text<N>& text) {
    if (!text.IsBlank()) text = FullWidthName(text.TrimmedString(), N);
}

template <typename Array>
void WidenNames(Array& records) {
    for (auto& rec : records) Widen(rec.Name);
}

}  // namespace

void MakeNamesFullWidth(Installation& inst) {
    WidenNames(inst.Rooms);
    WidenNames(inst.NotConnected);
    WidenNames(inst.Transparents);
    WidenNames(inst.Flags);
    WidenNames(inst.TimedFunctions);
    WidenNames(inst.IfThenElses);
    WidenNames(inst.Fans);
    WidenNames(inst.Motors);
    WidenNames(inst.LocalMoods);
    WidenNames(inst.TimedLocalMoods);
    WidenNames(inst.GeneralMoods);
    WidenNames(inst.Sensors);
    WidenNames(inst.AudioZones);
    WidenNames(inst.SecurityZoneNames);
    WidenNames(inst.Conditions);
    WidenNames(inst.ProcessFunctions);
    for (auto& msg : inst.Messages) {
        if (msg.Name.IsBlank()) continue;
        Widen(msg.Name);
        Widen(msg.Line1);
        Widen(msg.Line2);
    }
    for (auto& iface : inst.Interfaces) {
        if (iface.Type == 0) continue;
        Widen(iface.Name);
        for (auto& key : iface.Buttons) {
            Widen(key.Comment);
            Widen(key.EngravingTop);
            Widen(key.EngravingBottom);
        }
    }
    for (auto& module : inst.Modules) {
        if (module.Type == 0) continue;
        Widen(module.Name);
        for (auto& out : module.Outputs) Widen(out.Name);
    }
    auto& sys = inst.SystemSettings;
    for (NameText* text : {&sys.SiteName, &sys.SiteAddress1, &sys.SiteAddress2, &sys.InstallerName,
                           &sys.InstallerAddress1, &sys.InstallerAddress2})
        Widen(*text);
}

}  // namespace zeb::testing
