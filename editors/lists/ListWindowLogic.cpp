/*
 * Supplies the contents and command rules of a list window that shows outputs, interfaces,
 * functions or rooms. Mode and group choose which records become rows, and the key stored in a row
 * comes back later to say which element a button, live test or command is about. Rows of a module
 * or interface group carry the group as the key's kind, while rows of single outputs carry the
 * element kind. The queries return plain values and leave the installation as it is; creating,
 * copying and deleting write to its records directly, so rows built earlier are out of date
 * afterwards. Live switching is merely planned here: the plan lists the steps and the refused keys
 * for the caller to carry out and report.
 */
#include "editors/lists/ListWindowLogic.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "editors/interfaces/TouchDefRules.h"
#include "link/LiveFrames.h"
#include "link/LivePoll.h"
#include "model/Classes.h"
#include "model/CodePage.h"
#include "model/Creation.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/Models.h"
#include "model/NameTables.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "texts/ElementCreation.h"
#include "texts/ElementLists.h"
#include "texts/ElementTexts.h"
#include "texts/FieldText.h"
#include "texts/ValueText.h"

namespace zeb {

namespace {

constexpr int ValueKindState = 3;

std::string WithColon(int text) { return GetText(text) + ":"; }

// On these central models ListButtonStates keeps the lowest-numbered modules and interfaces from
// being deleted or copied.
bool BuiltInUnitModel(const Installation& inst) {
    return inst.CentralModel == ModelIndex::Quilla || inst.CentralModel == ModelIndex::Terrax;
}

// A missing text becomes an empty one instead of dropping the row, so the element stays listed and
// can still be picked by its key.
void AddRow(std::vector<ListRow>& rows, const std::optional<std::string>& text, int key) {
    rows.push_back({text.value_or(std::string()), key});
}

// The name of a copy: "Copie Of " and the source's name without trailing blanks.
std::string CopyName(std::string_view rawSourceName) {
    // The stored bytes are converted to UTF-8 before joining; the callers turn the whole text back
    // into field bytes with EncodeField.
    return GetText(34) + " " + GetText(22) + " " + RTrim(RawToUtf8(rawSourceName));
}

// The sensors and audio zones that the keys of an interface copy refer to become records of the copy's own,
// with the data of the original's records, so that freeing or editing them on one interface never reaches
// the other. Keys that shared one record in the original share one new record. A new record is one with a
// blank name within the model's limit that no key of any interface refers to. A key for which none is left,
// or whose own record is free (a blank name: nothing to copy), loses its sensor or zone (its flags stay);
// "No More <kind> Available!" is said once per kind.
void GiveKeysRecordsOfTheirOwn(Installation& inst, InterfaceRec& copy) {
    // Anything that is not a sensor is looked up as an audio zone, so kind must be one of these
    // two. The index counts from 0.
    auto named = [&](int kind, int i) {
        return kind == ElementKind::Sensor ? !inst.Sensors[static_cast<std::size_t>(i)].Name.IsBlank()
                                           : !inst.AudioZones[static_cast<std::size_t>(i)].Name.IsBlank();
    };
    std::set<std::pair<int, int>> referred;  // (kind, index) of every record a key refers to
    // The copy already stands in inst.Interfaces at this point, so its keys are scanned along with
    // the original's. Keys number records from 1 and the set holds indexes from 0; a key with
    // number 0 yields -1, which matches no record.
    for (const InterfaceRec& itf : inst.Interfaces)
        for (const ButtonRec& key : itf.Buttons) referred.insert({key.ShortKind & KindBits, key.ShortNumber - 1});
    auto newRecord = [&](int kind) {
        const int limit = kind == ElementKind::Sensor ? inst.ModelLimits.MaxSensors : inst.ModelLimits.MaxAudioZones;
        // Records handed out earlier in this run are missing from the referred set, but they are
        // skipped all the same: they took over a name that is not blank. The search stops at index
        // 31 even if the model's limit is higher.
        for (int i = 0; i < std::min(limit, 32); ++i)
            if (!named(kind, i) && !referred.count({kind, i})) return i;
        return -1;
    };

    std::map<std::pair<int, int>, int> given;  // (kind, original index) -> the copy's index, -1 for none
    std::set<int> told;
    for (ButtonRec& key : copy.Buttons) {
        const int kind = key.ShortKind & KindBits;
        if (kind != ElementKind::Sensor && kind != ElementKind::AudioZone) continue;
        const int original = key.ShortNumber - 1;
        if (original < 0 || original >= 32) continue;  // refers to no record: nothing is shared
        // The entry is made on the first key that refers to a record; later keys find it and reuse
        // the result. Example: keys with numbers 3, 3 and 5, and free records at indexes 7 and 9.
        // Original index 2 gets 7, so the first two keys become 8; original index 4 gets 9, so the
        // third becomes 10.
        auto [at, fresh] = given.try_emplace({kind, original}, -1);
        // A blank original fails this test and keeps the -1 from try_emplace, so its keys are
        // cleared below without a message.
        if (fresh && named(kind, original)) {
            const int index = newRecord(kind);
            if (index >= 0) {
                if (kind == ElementKind::Sensor)
                    inst.Sensors[static_cast<std::size_t>(index)] = inst.Sensors[static_cast<std::size_t>(original)];
                else
                    inst.AudioZones[static_cast<std::size_t>(index)] = inst.AudioZones[static_cast<std::size_t>(original)];
            } else if (told.insert(kind).second) {
                ShowNoMoreElementsBox(kind);
            }
            at->second = index;
        }
        if (at->second < 0) {
            key.ShortKind &= static_cast<Byte>(ButtonControlBit | RemoteControlBit);
            key.ShortNumber = 0;
        } else {
            key.ShortNumber = static_cast<Byte>(at->second + 1);
        }
    }
}

}  // namespace

// ---- Groups, captions and rows -----------------------------------------------------------------------

std::vector<ListGroupItem> ListGroupItems(int mode) {
    switch (mode) {
        case ListMode::Outputs:
            return {{GroupNames[1], 1}, {GroupNames[2], 2}, {GroupNames[3], 3}, {GetText(212), 0}};
        case ListMode::Interfaces:
            return {{GroupNames[21], 21}, {GroupNames[22], 22}, {GroupNames[23], 23}, {GroupNames[24], 24}};
        case ListMode::Functions: {
            std::vector<ListGroupItem> items;
            // The sequence of kinds here is the order of the groups in the result. Kind 6 takes
            // its caption from the text table instead of KindNames.
            for (int kind : {5, 6, 7, 8, 9, 10, 11, 54, 60, 3, 4, 15})
                items.push_back({kind == 6 ? GetText(759) : KindNames[static_cast<std::size_t>(kind)], kind});
            return items;
        }
        case ListMode::Rooms:
            return {{KindNames[101], 101}};
        default:
            return {};
    }
}

// A width of 0 leaves a column no room: interfaces use the first two columns, rooms the first and
// the last. For outputs the width also depends on the group, see OutputGroupColumnWidths.
std::array<int, 4> ListModeColumnWidths(int mode) {
    switch (mode) {
        case ListMode::Interfaces: return {1000, 5000, 0, 0};
        case ListMode::Rooms: return {1000, 0, 0, 5000};
        default: return {1000, 1000, 1000, 3000};
    }
}

// The mixed list needs four columns; the other output groups, the not-connected one included, get
// the same two columns as the interfaces mode.
std::array<int, 4> OutputGroupColumnWidths(int group) {
    if (group == ListGroup::AllOutputs) return {1000, 1000, 1000, 3000};
    return {1000, 5000, 0, 0};
}

std::string OutputGroupFrameCaption(int group) {
    const int what = group == ListGroup::NotConnected    ? 212
                     : group == ListGroup::AllOutputs    ? 203
                     : group == ListGroup::RelayModules  ? 61
                     : group == ListGroup::DimmerModules ? 62
                                                         : 0;
    // 0 marks a group that is none of the four above; it gets an empty caption rather than the
    // text with number 0.
    if (what == 0) return {};
    return GetText(21) + " " + WithColon(what);
}

std::vector<ListRow> ListGroupRows(const Installation& inst, int mode, int group) {
    std::vector<ListRow> rows;
    // Listed elements therefore start at index 1, and a group with nothing to show, or an unknown
    // mode, still returns this one row. Rooms are the exception, handled below.
    rows.push_back({std::string(), 0});  // row 0, never shown
    auto notConnected = [&] {
        for (int n = 1; n <= ListedNotConnected; ++n) {
            // Unused places are recognised by comparing with EmptyName, not with IsBlank as for
            // the relay and dimmer outputs. The row's key is the bare number, without ElementKey.
            if (inst.NotConnected[static_cast<std::size_t>(n)].Name == EmptyName) continue;
            AddRow(rows, OutputText(inst, ElementKind::None, n, 3, true), n);
        }
    };
    // The fill routines write into a grid of their own, whose rows are then appended, so the
    // hidden row 0 keeps its place in front.
    auto grid = [&](auto fill) {
        RowGrid g;
        fill(g);
        rows.insert(rows.end(), g.Rows.begin(), g.Rows.end());
    };

    switch (mode) {
        case ListMode::Outputs:
            if (group == ListGroup::NotConnected) {
                notConnected();
            } else if (group == ListGroup::AllOutputs) {
                // Relays come first, then dimmers, then the not-connected outputs. Relay 3 and
                // dimmer 3 can both be listed, so the key has to hold the kind as well as the
                // number. Outputs with a blank name are left out.
                for (int n = 1; n <= ListedRelays; ++n)
                    if (!IsBlank(RelayOutputName(inst, n)))
                        AddRow(rows, ElementText(inst, ElementKind::Relay, n, 3, true), ElementKey(ElementKind::Relay, n));
                for (int n = 1; n <= ListedDimmers; ++n)
                    if (!IsBlank(DimmerOutputName(inst, n)))
                        AddRow(rows, ElementText(inst, ElementKind::Dimmer, n, 3, true), ElementKey(ElementKind::Dimmer, n));
                notConnected();
            } else if (group == ListGroup::RelayModules || group == ListGroup::DimmerModules) {
                grid([&](RowGrid& g) { FillModuleInterfaceGrid(inst, g, group, 3, true); });
            }
            break;
        case ListMode::Interfaces:
            // A group outside the interface range adds nothing, so the result is the hidden row
            // alone.
            if (group >= ListGroup::AllInterfaces && group <= ListGroup::OtherInterfaces)
                grid([&](RowGrid& g) { FillModuleInterfaceGrid(inst, g, group, 3, true); });
            break;
        case ListMode::Functions:
            grid([&](RowGrid& g) { FillElementList(inst, g, group, 3, true); });
            break;
        case ListMode::Rooms:
            grid([&](RowGrid& g) { FillElementList(inst, g, group, 3, true); });
            // Room 0 ("None") is never offered: it takes the hidden row 0 itself.
            if (rows.size() > 1 && rows[1].Data == ElementKey(ElementKind::Room, 0)) rows.erase(rows.begin());
            break;
        default:
            break;
    }
    return rows;
}

// ---- Buttons ---------------------------------------------------------------------------------------------

ListButtons ListButtonStates(const Installation& inst, int mode, int group, int key) {
    // Everything starts enabled and the rules below take away; in the functions and rooms modes
    // nothing is taken away.
    ListButtons b{true, true, true};
    const int kind = ElementKeyKind(key);
    const int number = ElementKeyNumber(key);
    if (mode == ListMode::Interfaces) {
        // Number 0 is refused on every model. On a model with a built-in unit, interface 5 is
        // refused too and 6 is the first that can go.
        if (number == 0 || (BuiltInUnitModel(inst) && number >= 1 && number <= 5)) b.Delete = false;
    } else if (mode == ListMode::Outputs) {
        // A relay or dimmer row here is one output of a module and cannot be removed on its own;
        // not-connected outputs stand alone and can.
        if (group == ListGroup::AllOutputs) b.Delete = kind == ElementKind::None;
        if ((group == ListGroup::RelayModules || group == ListGroup::DimmerModules) && BuiltInUnitModel(inst) &&
            number <= 2)
            b.Delete = false;
    }
    // What may not be deleted may not be copied either. CopyListItem asks for this same flag, so
    // the button and the command cannot disagree.
    if (mode == ListMode::Outputs || mode == ListMode::Interfaces) b.Copy = b.Delete;
    return b;
}

// ---- On-line test ----------------------------------------------------------------------------------------

TestFrameState ListTestFrame(const LiveStateTable& live, int mode, int group, int key) {
    TestFrameState s;
    const int kind = ElementKeyKind(key);
    const int number = ElementKeyNumber(key);
    // Reads the live value under the given kind and the key's number, and formats it as a state
    // text for that kind.
    auto state = [&](int k) { return ValueText(ValueKindState, static_cast<float>(live.Get(k, number)), k); };

    if (mode == ListMode::Outputs) {
        // Rows of whole modules and not-connected outputs have no state to test, so for them the
        // frame keeps the defaults of TestFrameState.
        if (group == ListGroup::AllOutputs && (kind == ElementKind::Relay || kind == ElementKind::Dimmer)) {
            s.FrameVisible = true;
            s.OnEnabled = s.OffEnabled = true;
            s.StateText = state(kind);
        }
        return s;
    }
    if (mode != ListMode::Functions) return s;

    // Sets the common case first, a frame with both buttons and no state labels; the switch below
    // lists only the kinds that differ.
    s.FrameVisible = true;
    s.ButtonsVisible = true;
    s.OnEnabled = s.OffEnabled = true;
    s.LabelsVisible = false;
    s.StateText = std::string();
    switch (kind) {
        case ElementKind::ProcessFunction:
        case ElementKind::Flag:
            s.LabelsVisible = true;
            s.StateText = state(kind);
            break;
        case ElementKind::Condition:
            // A condition can be watched but not switched, so its state is shown without buttons.
            s.ButtonsVisible = false;
            s.LabelsVisible = true;
            s.StateText = state(kind);
            break;
        case ElementKind::Transparent:
            s.OnEnabled = s.OffEnabled = false;
            break;
        case ElementKind::GeneralMood:
            // A general mood can be switched on but not off; PlanLiveSwitch drops the off command
            // for it in the same way.
            s.OffEnabled = false;
            break;
        default:
            break;
    }
    return s;
}

// Goes through the keys in order. A key ends as a step, as an entry in NotSwitchable, or is passed
// over silently when the command has no meaning for it. Example: switching on relay 4 and dimmer 2
// in the all-outputs group gives states 1 and 100, provided LiveCanSwitch accepts both.
LiveSwitchPlan PlanLiveSwitch(int mode, int group, const std::vector<int>& keys, bool on) {
    LiveSwitchPlan plan;
    for (int key : keys) {
        const int kind = ElementKeyKind(key);
        const int number = ElementKeyNumber(key);
        LiveSwitchStep step;
        step.Kind = kind;
        step.Number = number;
        if (mode == ListMode::Outputs) {
            if (group != ListGroup::AllOutputs) continue;
            if (kind == ElementKind::Relay) {
                step.Action = LiveSwitchStep::What::Relay;
                step.State = on ? 1 : 0;
            } else if (kind == ElementKind::Dimmer) {
                step.Action = LiveSwitchStep::What::Dimmer;
                step.State = on ? 100 : 0;
            } else {
                continue;
            }
        } else if (mode == ListMode::Functions) {
            if (kind == ElementKind::Transparent || kind == ElementKind::Condition) {
                // The step keeps its default Action and is added before the LiveCanSwitch test, so
                // these kinds are not reported as refused.
                plan.Steps.push_back(step);  // a beep
                continue;
            }
            if (kind == ElementKind::GeneralMood && !on) continue;
            step.Action = LiveSwitchStep::What::Function;
            step.State = on ? 1 : 0;
        } else {
            continue;
        }
        // Refused keys are collected instead of dropped, so that NotSwitchableText can name them;
        // the remaining keys are still planned.
        if (!LiveCanSwitch(kind, number)) {
            plan.NotSwitchable.push_back(key);
            continue;
        }
        plan.Steps.push_back(step);
    }
    return plan;
}

namespace {

// Each element on a line of its own: its kind, its number and, when it has one, its name in brackets.
std::string ElementLines(const Installation& inst, const std::vector<int>& keys) {
    // A line begins with its line break, so the result can be put straight behind an introducing
    // sentence. The kind in the key is used as an index into KindNames.
    std::string lines;
    for (int key : keys) {
        const int kind = ElementKeyKind(key);
        const int number = ElementKeyNumber(key);
        lines += "\n" + KindNames[static_cast<std::size_t>(kind)] + " " + std::to_string(number);
        const std::string name = ElementText(inst, kind, number, 0, false);
        if (!IsBlank(name)) lines += " (" + name + ")";
    }
    return lines;
}

}  // namespace

std::string NotSwitchableText(const Installation& inst, const std::vector<int>& keys) {
    // No keys means an empty text, which tells the caller that there is nothing to report.
    if (keys.empty()) return {};
    const std::string text = keys.size() == 1
                                 ? "This output cannot be switched over the live link and was not switched:"
                                 : "These outputs cannot be switched over the live link and were not switched:";
    return text + ElementLines(inst, keys);
}

std::string NotSentAfterTransferText(const Installation& inst, const std::vector<int>& keys) {
    if (keys.empty()) return {};
    return "The live link to the central unit could not be opened again after the transfer, so this was not "
           "switched:" +
           ElementLines(inst, keys);
}

// ---- Commands of the outputs and interfaces modes ---------------------------------------------------------

ListEditorCall ListItemEditor(int mode, int group, int kind, int number) {
    // Number and kind are passed for whichever editor is chosen. NewGroup is set for FrmOutput
    // alone, because that editor uses it to decide whether NewLd is an output number or a module
    // index.
    ListEditorCall call;
    call.NewLd = number;
    call.NewFnc = kind;
    if (mode == ListMode::Interfaces) {
        call.Form = "FrmTouchDef";
    } else if (group != ListGroup::NotConnected && !(group == ListGroup::AllOutputs && kind == ElementKind::None)) {
        call.Form = "FrmOutput";
        call.NewGroup = group;
    } else {
        // A not-connected output belongs to no module, so the module editor has nothing to open
        // for it, whether it was picked in its own group or in the mixed list.
        call.Form = "FrmName";
    }
    return call;
}

std::optional<NewListItem> CreateListItem(Installation& inst, int mode, int group) {
    if (mode != ListMode::Outputs && mode != ListMode::Interfaces) return std::nullopt;
    int cls = group;
    // Relay and dimmer outputs exist through their modules, so a new item in the mixed list is a
    // not-connected output.
    if (mode == ListMode::Outputs && group == ListGroup::AllOutputs) cls = ListGroup::NotConnected;
    int index = -1;
    if (cls == ListGroup::RelayModules) {
        index = FindFreeAddress(inst, cls, true);
        // With no address left for a relay module, a motor interface is tried instead. The class
        // of the new item can thus differ from the group it was asked for, which is why it is
        // returned along with the index.
        if (index == -1) {
            cls = ListGroup::MotorInterfaces;
            index = FindFreeAddress(inst, cls);
        }
    } else {
        index = FindFreeAddress(inst, cls);
    }
    // Leaves before anything is created, so a full installation stays unchanged.
    if (index == -1) return std::nullopt;
    std::string name;
    std::uint8_t type = 0;
    CreateModuleOrInterface(inst, cls, index, name, type, true);
    return NewListItem{cls, index};
}

// Returns the key of the copy, or nothing when copying is not allowed, the source is out of range
// or no address is free. Those tests come before the first write, so a refusal leaves the
// installation unchanged.
std::optional<int> CopyListItem(Installation& inst, int mode, int group, int key) {
    const int kind = ElementKeyKind(key);
    const int source = ElementKeyNumber(key);
    if (!ListButtonStates(inst, mode, group, key).Copy) return std::nullopt;

    if (mode == ListMode::Outputs && kind == ElementKind::None) {
        // Index 0 is not a not-connected output; the listed ones count from 1.
        if (source < 1 || source >= static_cast<int>(NotConnectedCount)) return std::nullopt;
        const int index = FindFreeAddress(inst, ListGroup::NotConnected);
        if (index == -1) return std::nullopt;
        auto& nc = inst.NotConnected;
        nc[static_cast<std::size_t>(index)] = nc[static_cast<std::size_t>(source)];
        nc[static_cast<std::size_t>(index)].Name = EncodeField(CopyName(nc[static_cast<std::size_t>(source)].Name.Raw()), 50);
        return ElementKey(ElementKind::None, index);
    }
    if (mode == ListMode::Outputs && (kind == ListGroup::RelayModules || kind == ListGroup::DimmerModules)) {
        if (source >= static_cast<int>(ModuleCount)) return std::nullopt;
        const ModuleRec src = inst.Modules[static_cast<std::size_t>(source)];
        // The class comes from the module's own type, not from the group: CreateListItem can place
        // a motor interface from the relay group, and its copy needs an address for a motor
        // interface.
        const int cls = ModuleTypeClass(src.Type);
        if (cls != ItemClass::RelayModule && cls != ItemClass::DimmerModule && cls != ItemClass::MotorInterface)
            return std::nullopt;
        const int index = FindFreeAddress(inst, cls);
        if (index == -1) return std::nullopt;
        // Looked up while the new place is still unwritten, before it takes over the source's
        // Base. The cap is there because Base is one byte: 256 would wrap to 0, the first block.
        const int block = std::min(FreeOutputBlock(inst, cls), 255);
        ModuleRec& m = inst.Modules[static_cast<std::size_t>(index)];
        m = src;
        // Without a block of its own the copy would claim the same outputs as its source.
        m.Base = static_cast<std::uint8_t>(block);
        // A block holds eight outputs, so block * 8 is the count of outputs in front of it. Were
        // the limit 32, block 3 (24) would keep the type and block 4 (32) would turn the copy into
        // a bus relay. The test relies on RelayA to RelayD being consecutive values.
        if (cls == ItemClass::RelayModule && src.Type >= ModuleType::RelayA && src.Type <= ModuleType::RelayD &&
            block * 8 >= inst.ModelLimits.MaxModuleRelays)
            m.Type = ModuleType::BusRelay;
        m.Name = EncodeField(CopyName(src.Name.Raw()), 50);
        return ElementKey(group, index);
    }
    if (mode == ListMode::Interfaces) {
        if (source >= static_cast<int>(InterfaceCount)) return std::nullopt;
        const int type = inst.Interfaces[static_cast<std::size_t>(source)].Type;
        // An extension interface is placed only where its main interface lies within four addresses below.
        const int index = FindFreeInterfaceAddress(inst, [&](int a) { return ExtensionTypeAccepted(inst, a, type); });
        if (index == -1) return std::nullopt;
        InterfaceRec& itf = inst.Interfaces[static_cast<std::size_t>(index)];
        itf = inst.Interfaces[static_cast<std::size_t>(source)];
        itf.Name = EncodeField(CopyName(itf.Name.Raw()), 50);
        // Has to follow the assignment above: the keys must already be in the copy, since they are
        // both scanned and rewritten there.
        GiveKeysRecordsOfTheirOwn(inst, itf);
        return ElementKey(group, index);
    }
    return std::nullopt;
}

// Nothing is returned when the mode is unknown or the key fits no module, interface or
// not-connected output. A record that exists but has a blank name still gives a text.
std::optional<std::string> ListDeleteName(const Installation& inst, int mode, int key) {
    const int kind = ElementKeyKind(key);
    const auto number = static_cast<std::size_t>(ElementKeyNumber(key));
    switch (mode) {
        case ListMode::Outputs:
            if (kind == ElementKind::None && number < NotConnectedCount)
                return RawToUtf8(inst.NotConnected[number].Name.Raw());
            if ((kind == ListGroup::RelayModules || kind == ListGroup::DimmerModules) && number < ModuleCount)
                return RawToUtf8(inst.Modules[number].Name.Raw());
            return std::nullopt;
        case ListMode::Interfaces:
            if (number < InterfaceCount) return RawToUtf8(inst.Interfaces[number].Name.Raw());
            return std::nullopt;
        case ListMode::Functions:
        case ListMode::Rooms:
            return ElementText(inst, kind, static_cast<int>(number), 0, false);
        default:
            return std::nullopt;
    }
}

void ListDeleteElement(Installation& inst, int mode, int key, const std::string& applicationTitle) {
    const int kind = ElementKeyKind(key);
    const int number = ElementKeyNumber(key);
    switch (mode) {
        case ListMode::Outputs:
            // The same split as in CopyListItem: kind None is a not-connected output, and the two
            // module groups mean a whole module. A single relay or dimmer is not deleted.
            if (kind == ElementKind::None) ClearNotConnected(inst, number);
            else if (kind == ListGroup::RelayModules || kind == ListGroup::DimmerModules) ClearModule(inst, number);
            else return;
            break;
        case ListMode::Interfaces:
            ClearInterface(inst, number);
            break;
        case ListMode::Functions:
        case ListMode::Rooms:
            ClearElement(inst, kind, number, applicationTitle);
            break;
        default:
            return;
    }
    // Runs after the clearing, so that it sees the installation without the deleted element. The
    // early returns above skip it because they changed nothing.
    PurgeUnusedZones(inst);
}

}  // namespace zeb
