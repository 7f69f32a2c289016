/*
 * Finds room for modules, interfaces and not-connected outputs, and fills in their records. An
 * index from FindFreeAddress or FindFreeInterfaceAddress can go to CreateModuleOrInterface, which
 * works out a new module's output block again with FreeOutputBlock, since the search returns just
 * the index. A record counts as free by its Name, but an output block by the Type and Base of the
 * modules, so a module needs both searches to succeed. Interfaces go on to InitInterfaceButtons,
 * whose numbered steps build on one another and must keep their order.
 */
#include "model/Creation.h"

#include <algorithm>
#include <array>

#include "model/Classes.h"
#include "model/CodePage.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/Prompter.h"
#include "model/Strings.h"

namespace zeb {

namespace {

// Empty text counts as blank too, since the search then finds nothing. Only spaces are skipped, so
// a tab makes the text non-blank.
bool IsBlankText(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The first n characters of a UTF-8 text (a character is a lead byte with its continuation bytes).
std::string Utf8Left(const std::string& s, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts at the lead byte of character n + 1, so a multi-byte character is not split:
            // with n = 1, "éa" is cut before the "a", at byte 2.
            if (chars == n) return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

void ShowNoMoreBox() {
    BoxRequest box;
    box.Title = BoxTitle;
    box.Text = GetText(910) + " " + GetText(200) + " " + GetText(911);
    box.Buttons = BoxButtons::Ok;
    box.Icon = BoxIcon::Critical;
    CurrentPrompter().Show(box);
}

int FreeInterfaceAddress(const Installation& inst, const std::function<bool(int)>& accept) {
    if (inst.CentralModel == ModelIndex::Terrax) return -1;
    // MaxInterfaceAddress is itself a valid address, so the array bound is its last index, not its
    // size. The search starts at 1 and does not offer address 0. It calls accept in rising order
    // and just for free addresses, so accept must hold a callable function.
    const int last = std::min<int>(inst.ModelLimits.MaxInterfaceAddress, static_cast<int>(InterfaceCount) - 1);
    for (int i = 1; i <= last; ++i)
        if (inst.Interfaces[static_cast<std::size_t>(i)].Name == EmptyName && accept(i)) return i;
    return -1;
}

int FindFree(const Installation& inst, int cls, bool blockOnly) {
    const ModelLimitsRec& lim = inst.ModelLimits;
    switch (cls) {
        case ListGroup::NotConnected:
        case ListGroup::AllOutputs:
            for (int i = 1; i <= 250; ++i)
                if (inst.NotConnected[static_cast<std::size_t>(i)].Name == EmptyName) return i;
            return -1;
        case ListGroup::RelayModules:
        case ListGroup::DimmerModules:
        case ListGroup::MotorInterfaces: {
            int record = -1;
            if (blockOnly) {
                // With blockOnly the 0 merely says that there is room for the outputs; it is not a
                // free module index and record 0 may be in use.
                record = 0;
            } else {
                const int n = std::clamp<int>(lim.MaxModules, 0, static_cast<int>(ModuleCount));
                for (int i = 0; i < n && record < 0; ++i)
                    if (inst.Modules[static_cast<std::size_t>(i)].Name == EmptyName) record = i;
                if (record < 0) return -1;
            }
            const int block = FreeOutputBlock(inst, cls);
            // The block must lie below MaxRelays / 8, MaxDimmers / 8 or MaxMotors / 4 (exact quotients).
            bool below = false;
            // Compares the block's first output, counted from 0, with the limit. With MaxRelays
            // 64, block 7 (56) passes and block 8 (64) does not. Multiplying avoids rounding: with
            // a limit of 20, block 2 (16) passes, though the integer quotient 20 / 8 = 2 would
            // refuse it.
            if (cls == ListGroup::RelayModules) below = block * 8 < lim.MaxRelays;
            else if (cls == ListGroup::DimmerModules) below = block * 8 < lim.MaxDimmers;
            else below = block * 4 < lim.MaxMotors;
            return below ? record : -1;
        }
        case ListGroup::AllInterfaces:
        case ListGroup::TouchPanels:
        case ListGroup::Inputs:
        case ListGroup::OtherInterfaces:
            return FreeInterfaceAddress(inst, [](int) { return true; });
        default:
            return -1;
    }
}

}  // namespace

int FreeOutputBlock(const Installation& inst, int cls) {
    // Looks at the Type and Base of all module records, whatever their Name or the model's
    // MaxModules. Each class numbers its blocks on its own, so a relay and a dimmer module may
    // share a Base. With relay Bases 0, 1 and 3 taken, the result for relays is 2.
    std::array<bool, 256> taken{};
    for (const ModuleRec& m : inst.Modules)
        if (m.Type != 0 && ModuleTypeClass(m.Type) == cls) taken[m.Base] = true;
    for (int b = 0; b < 256; ++b)
        if (!taken[static_cast<std::size_t>(b)]) return b;
    return 256;
}

int FindFreeAddress(const Installation& inst, int cls, bool quiet, bool blockOnly) {
    const int result = FindFree(inst, cls, blockOnly);
    if (result < 0 && !quiet) ShowNoMoreBox();
    return result;
}

int FindFreeInterfaceAddress(const Installation& inst, const std::function<bool(int)>& accept, bool quiet) {
    const int result = FreeInterfaceAddress(inst, accept);
    if (result < 0 && !quiet) ShowNoMoreBox();
    return result;
}

void CreateModuleOrInterface(Installation& inst, int cls, int index, std::string& name, std::uint8_t& type,
                             bool isNew) {
    switch (cls) {
        case ListGroup::NotConnected:
        case ListGroup::AllOutputs: {
            if (index < 0 || index >= static_cast<int>(NotConnectedCount)) return;
            // The default name goes into the record but not back to the caller, whose name stays
            // blank; the interface branch does the same.
            const std::string stored = IsBlankText(name) ? GetText(212) + " " + std::to_string(index) : name;
            inst.NotConnected[static_cast<std::size_t>(index)].Name = Utf8ToRaw(stored);
            return;
        }
        case ListGroup::RelayModules:
        case ListGroup::DimmerModules:
        case ListGroup::MotorInterfaces: {
            if (index < 0 || index >= static_cast<int>(ModuleCount)) return;
            ModuleRec& m = inst.Modules[static_cast<std::size_t>(index)];
            // This default depends on no block, so it also applies to a rebuild. The relay default
            // below needs the new module's block and is chosen just for a new module.
            if (cls == ListGroup::DimmerModules && type == 0) type = ModuleType::Dimmer8;
            if (isNew) {
                // The cap keeps the value within the Base byte, where 256 would wrap to 0. The
                // block is sought before m.Type is written, so a record with Type 0 does not count
                // as a user of its old Base.
                const int b = std::min(FreeOutputBlock(inst, cls), 255);
                const int size = cls == ListGroup::MotorInterfaces ? 4 : 8;
                // The block's first output decides the type: with MaxModuleRelays 64, block 7 (56)
                // gives RelayA and block 8 (64) gives BusRelay.
                if (cls == ListGroup::RelayModules && type == 0)
                    type = b * 8 >= inst.ModelLimits.MaxModuleRelays ? ModuleType::BusRelay : ModuleType::RelayA;
                if (cls == ListGroup::MotorInterfaces) type = ModuleType::MotorInterface;
                m.Base = static_cast<Byte>(b);
                // Cut before the output range is appended, so the range does not count towards the
                // 40 characters. The caller gets the cut name back without the range.
                name = Utf8Left(name, 40);
                const int defaultText = cls == ListGroup::RelayModules ? 61 : cls == ListGroup::DimmerModules ? 62 : 1066;
                const std::string head = IsBlankText(name) ? GetText(defaultText) : name;
                // Outputs are numbered from 1: block 2 gives "(17 - 24)" for a relay or dimmer
                // module and "(9 - 12)" for a motor interface.
                const std::string stored = head + " (" + std::to_string(size * b + 1) + " - " +
                                           std::to_string(size * b + size) + ")";
                m.Name = Utf8ToRaw(stored);
            } else {
                m.Name = Utf8ToRaw(name);
            }
            m.Type = type;
            return;
        }
        case ListGroup::AllInterfaces:
        case ListGroup::TouchPanels:
        case ListGroup::Inputs:
        case ListGroup::OtherInterfaces: {
            if (index < 0 || index >= static_cast<int>(InterfaceCount)) return;
            // Must come before InitInterfaceButtons, which sets up the keys by type.
            if (type == 0) {
                type = cls == ListGroup::Inputs ? InterfaceType::DigitalInput
                       : cls == ListGroup::OtherInterfaces ? InterfaceType::Rc5Esi
                                                            : InterfaceType::Panel8;
            }
            InterfaceRec& itf = inst.Interfaces[static_cast<std::size_t>(index)];
            const std::string stored = IsBlankText(name) ? GetText(201) + " " + std::to_string(index) : name;
            itf.Name = Utf8ToRaw(stored);
            itf.Type = type;
            InitInterfaceButtons(cls, itf, type, isNew);
            return;
        }
        default:
            return;
    }
}

void InitInterfaceButtons(int cls, InterfaceRec& rec, int type, bool isNew) {
    // 1. Option bytes.
    if (cls == ListGroup::AllInterfaces || cls == ListGroup::TouchPanels || cls == ListGroup::Inputs) {
        if (isNew) {
            rec.AudioZoneIr = InfraredBit;
            rec.SensorZone = 0;
        } else {
            // A rebuilt interface keeps the other bits of AudioZoneIr and its SensorZone; the bit
            // is just added.
            rec.AudioZoneIr |= InfraredBit;
        }
        // The range test relies on the type codes from Inputs1To8 to Inputs25To32 being
        // consecutive. It takes back the infrared bit set just above, so step 4 clears the
        // remote-control flag on these types.
        if (type >= InterfaceType::Inputs1To8 && type <= InterfaceType::Inputs25To32) {
            rec.AudioZoneIr = 0;
            rec.SensorZone = 0;
        }
    } else if (cls == ListGroup::OtherInterfaces) {
        rec.AudioZoneIr = 0;
        rec.SensorZone = 0;
    }

    // 2. Keys: cleared on a new interface; an existing one loses its LCD short functions.
    for (ButtonRec& key : rec.Buttons) {
        if (isNew) {
            key.ShortKind = 0;
            key.ShortNumber = 0;
            key.LongKind = 0;
            key.LongNumber = 0;
            key.Comment.Clear();
            key.EngravingTop.Clear();
            key.EngravingBottom.Clear();
        } else if ((key.ShortKind & KindBits) == ElementKind::Lcd) {
            // Leaves the two control flags and drops the function, so a change away from a display
            // panel leaves no LCD short function behind. Step 3 assigns them again if the new type
            // has a display.
            key.ShortKind &= static_cast<Byte>(ButtonControlBit | RemoteControlBit);
            key.ShortNumber = 0;
        }
    }

    // 3. LCD keys of the panels with a display.
    if (type == InterfaceType::Panel5Lcd || type == InterfaceType::ItalyPanel5Vfd) {
        // Pairs of key index and LCD function number: key 3 gets 2, key 4 gets 1 and key 5 gets 3,
        // for both short and long press. The plain assignment to ShortKind wipes its flags, so
        // this must run before step 4 sets them.
        const std::array<std::pair<int, Byte>, 3> lcd = {{{3, 2}, {4, 1}, {5, 3}}};
        for (const auto& [k, number] : lcd) {
            ButtonRec& key = rec.Buttons[static_cast<std::size_t>(k)];
            key.ShortKind = ElementKind::Lcd;
            key.ShortNumber = number;
            key.LongKind = ElementKind::Lcd;
            key.LongNumber = number;
        }
    }

    // 4. Remote-control flag follows the infrared bit; 5. button control on every key.
    const bool infrared = (rec.AudioZoneIr & InfraredBit) != 0;
    for (ButtonRec& key : rec.Buttons) {
        if (infrared) key.ShortKind |= RemoteControlBit;
        else key.ShortKind &= static_cast<Byte>(~RemoteControlBit);
        key.ShortKind |= ButtonControlBit;
    }

    // 6. Chip-card reader.
    if (type == InterfaceType::ChipCard) {
        // Runs after step 4 because it removes from each key the flags set there; earlier, button
        // control would come back.
        rec.Buttons[0].ShortKind = ElementKind::Lcd;
        rec.Buttons[0].ShortNumber = 3;
        for (ButtonRec& key : rec.Buttons) key.ShortKind &= static_cast<Byte>(~(ButtonControlBit | RemoteControlBit));
    }

    // 7. Keys that the type lacks lose button control.
    auto lacks = [&rec](std::initializer_list<int> keys) {
        // Clears one flag and leaves the key's function and number in place. It must follow step
        // 4, which sets button control on all keys.
        for (int k : keys) rec.Buttons[static_cast<std::size_t>(k)].ShortKind &= static_cast<Byte>(~ButtonControlBit);
    };
    // Of keys 0..7, Panel2 keeps button control on 3 and 5, Panel4 on 3, 5, 6 and 7, the two
    // display panels on 3..7, and AnalogInput on 0..3.
    switch (type) {
        case InterfaceType::Panel2: lacks({0, 1, 2, 4, 6, 7}); break;
        case InterfaceType::Panel4: lacks({0, 1, 2, 4}); break;
        case InterfaceType::Panel5Lcd:
        case InterfaceType::ItalyPanel5Vfd: lacks({0, 1, 2}); break;
        case InterfaceType::AnalogInput: lacks({4, 5, 6, 7}); break;
        default: break;
    }
}

}  // namespace zeb
