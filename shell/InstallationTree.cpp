/*
 * Builds a tree that shows, for each named output, sensor, audio zone and flag, which functions
 * and interface keys refer to it, and what refers to those in turn. DrawOutputs empties the tree
 * and the caches and walks six groups; for each element AddElementNodes asks FindUsers for the
 * referring records, adds a node for each and calls itself for them. A shared depth count ends
 * chains that loop. Each node carries its element key, by which the path functions can find a node
 * again after the tree has been rebuilt.
 */
#include "shell/InstallationTree.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "model/Classes.h"
#include "model/CodePage.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/Models.h"
#include "model/NameTables.h"
#include "model/Strings.h"
#include "resources/pictures/Pictures.h"
#include "texts/ElementTexts.h"

namespace zeb {

namespace {

QString Trimmed(const std::string& utf8) { return QString::fromStdString(utf8).trimmed(); }

// Keeps a limit of the model within the table it is used on: a limit of 300 on 250 records gives
// 250, and a negative one gives 0, so the loop does not run.
int ModelCount(std::int16_t limit, std::size_t size) {
    return std::clamp<int>(limit, 0, static_cast<int>(size));
}

// A record counts as in use when its name is not blank. The groups and the search for users both
// go by this, so a record without a name does not show up even if it refers to an element.
bool IsUsed(const NameText& name) { return !name.IsBlank(); }

// The node icons, drawn once.
const QIcon& TreeNodeIcon(int image) {
    // The index is the image minus TreeIconOutput, so the entries must stand in the order of the
    // constants. An image outside the range gets the empty icon.
    static const QIcon icons[] = {QIcon(pictures::TreeIcon(TreeIconOutput)), QIcon(pictures::TreeIcon(TreeIconInterface)),
                                  QIcon(pictures::TreeIcon(TreeIconFunction))};
    static const QIcon none;
    return image >= TreeIconOutput && image <= TreeIconFunction ? icons[image - TreeIconOutput] : none;
}

}  // namespace

// Joins the node number, padded to four digits, and the element key: node 12 with key 261 gives
// "Key0012261". A null item or a group, which carries no element key, gives an empty text.
QString TreeNodeKey(const QTreeWidgetItem* item) {
    const QVariant key = item ? item->data(0, TreeElementKeyRole) : QVariant();
    if (!key.isValid()) return {};
    return QStringLiteral("Key%1%2").arg(item->data(0, TreeNodeNumberRole).toInt(), 4, 10, QLatin1Char('0')).arg(key.toInt());
}

// Climbs from the item to its group and puts each key in front, so the keys read from the group
// downwards. The group itself adds no key but its position in the tree; that stays at its default
// for a null item or a group that has not joined a tree.
TreeNodePath PathOfTreeNode(const QTreeWidgetItem* item) {
    TreeNodePath path;
    const QTreeWidgetItem* node = item;
    while (node && node->parent()) {
        path.Keys.insert(path.Keys.begin(), node->data(0, TreeElementKeyRole).toInt());
        node = node->parent();
    }
    if (node && node->treeWidget()) path.Group = node->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(node));
    return path;
}

namespace {

// Searches depth first: a child is tested before its own children, and these before the next
// sibling. The result is therefore the topmost match as the tree is displayed. The starting node
// itself is not tested.
QTreeWidgetItem* FirstNodeOf(QTreeWidgetItem* node, int elementKey) {
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* child = node->child(i);
        const QVariant key = child->data(0, TreeElementKeyRole);
        if (key.isValid() && key.toInt() == elementKey) return child;
        if (QTreeWidgetItem* found = FirstNodeOf(child, elementKey)) return found;
    }
    return nullptr;
}

}  // namespace

// Tries the remembered place first, and otherwise takes the first node with the element key
// anywhere in the tree, so a selection can be restored even if its old parent no longer refers to
// the element. Returns null when the element is not in the tree.
QTreeWidgetItem* FindTreeNode(const QTreeWidget& tree, const TreeNodePath& path, int elementKey) {
    QTreeWidgetItem* node = path.Group >= 0 ? tree.topLevelItem(path.Group) : nullptr;
    // Goes down one level per key and takes the first child that carries it. A key that is not
    // found makes node null and ends the descent.
    for (std::size_t level = 0; node && level < path.Keys.size(); ++level) {
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < node->childCount() && !next; ++i) {
            const QVariant key = node->child(i)->data(0, TreeElementKeyRole);
            if (key.isValid() && key.toInt() == path.Keys[level]) next = node->child(i);
        }
        node = next;
    }
    // A path without keys ends on the group. The group has no element key, which reads as 0, so
    // without the parent test it would pass for element key 0.
    if (node && node->parent() && node->data(0, TreeElementKeyRole).toInt() == elementKey) return node;
    for (int g = 0; g < tree.topLevelItemCount(); ++g) {
        if (QTreeWidgetItem* found = FirstNodeOf(tree.topLevelItem(g), elementKey)) return found;
    }
    return nullptr;
}

// Undoes TreeNodeKey: the prefix and the four digits take up seven characters, so "Key0012261"
// gives 261. Text without digits there gives 0.
int TreeKeyElementKey(const QString& key) {
    // Leading-number rule on the text from the 8th character on: blanks skipped, digits taken.
    const QString rest = key.mid(7).trimmed();
    qint64 v = 0;
    int i = 0;
    while (i < rest.size() && rest.at(i).isDigit() && v < 1'000'000'000) v = v * 10 + rest.at(i++).digitValue();
    return static_cast<int>(v);
}

// The installation and the tree widget are held by reference and must outlive this object.
// Callbacks may be left empty; they are tested before each call.
InstallationTree::InstallationTree(const Installation& inst, QTreeWidget& outl, Callbacks callbacks)
    : inst_(inst), outl_(outl), cb_(std::move(callbacks)) {
    NoteUsedRecords();
}

// Tests the names once, so that FindUsers, which runs through these tables for every element it
// looks up, only reads a flag. The flags are a snapshot: after a name changes they are out of date
// until the next call, which DrawOutputs makes. The assertion stops the build if a flag array and
// its table differ in length.
void InstallationTree::NoteUsedRecords() {
    auto note = [](auto& flags, const auto& records) {
        static_assert(std::tuple_size_v<std::decay_t<decltype(flags)>> ==
                      std::tuple_size_v<std::decay_t<decltype(records)>>);
        for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = IsUsed(records[i].Name);
    };
    note(used_.Sensors, inst_.Sensors);
    note(used_.GeneralMoods, inst_.GeneralMoods);
    note(used_.TimedLocalMoods, inst_.TimedLocalMoods);
    note(used_.LocalMoods, inst_.LocalMoods);
    note(used_.Motors, inst_.Motors);
    note(used_.Fans, inst_.Fans);
    note(used_.Conditions, inst_.Conditions);
    note(used_.IfThenElses, inst_.IfThenElses);
    note(used_.ProcessFunctions, inst_.ProcessFunctions);
    note(used_.TimedFunctions, inst_.TimedFunctions);
    note(used_.Transparents, inst_.Transparents);
    note(used_.Interfaces, inst_.Interfaces);
}

bool InstallationTree::Cancelled() const { return cb_.CancelRequested && cb_.CancelRequested(); }

QTreeWidgetItem* InstallationTree::AddGroup(const QString& text) {
    // The group is filled off the tree and joins it whole when its walk ends (WalkGroup), so the tree's
    // model hears of one new row per group instead of one per node.
    return new QTreeWidgetItem(QStringList{text});
}

// The three named codes stand for a link with the interface rather than with one key. A code from
// 0 to 7 is a key and gives its number and name.
QString InstallationTree::InterfaceSuffix(int i, int button) const {
    switch (button) {
        case TreeSensorZoneCode: return " : " + QString::fromStdString(GetText(709));
        case TreeInterfaceCode: return " : " + QString::fromStdString(GetText(201));
        case TreeAudioZoneCode: return " : " + QString::fromStdString(GetText(131));
        default: break;
    }
    // Must come before the table is indexed below; any other code or interface number gives no
    // suffix.
    if (button < 0 || button > 7 || i < 0 || i >= static_cast<int>(InterfaceCount)) return {};
    int keyNumber = button + 1;
    // On this model interfaces 1 to 4 count their keys on from one another: button 2 of interface
    // 3 gives (3 - 1) * 8 + 2 + 1 = 19, where another model shows 3.
    if (inst_.CentralModel == ModelIndex::Quilla && i >= 1 && i <= 4) keyNumber = (i - 1) * 8 + button + 1;
    const QString keyName =
        QString::fromStdString(RawToUtf8(inst_.Interfaces[static_cast<std::size_t>(i)].Buttons[button].Comment.Raw()));
    // A blank key name would leave the text ending in a space, hence the trimming that follows.
    QString suffix = " : " + QString::fromStdString(GetText(19)) + " " + QString::number(keyNumber) + " " + keyName;
    while (suffix.endsWith(' ')) suffix.chop(1);
    return suffix;
}

// Makes one node and hands it to its parent, or to the tree when there is none, which then owns
// it. Nodes are numbered in the order they are made, so a parent has a lower number than its
// children.
QTreeWidgetItem* InstallationTree::AddTreeNode(int kind, int number, QTreeWidgetItem* parent, int button, int image) {
    // Kind 2 with number 5 gives 2 * 256 | 5 = 517.
    const int elementKey = kind * 256 | number;
    // The same element shows up under many parents: its text is made once per build.
    auto cached = textCache_.constFind(elementKey);
    if (cached == textCache_.constEnd())
        cached = textCache_.insert(elementKey, Trimmed(ElementText(inst_, kind, number, 3, false)));
    QString text = *cached;
    if (kind == ElementKind::Interface) {
        // The suffix depends on the key as well as the interface, so it has a cache of its own
        // beside the element's text.
        const int suffixKey = number * 256 + button;
        auto suffix = suffixCache_.constFind(suffixKey);
        if (suffix == suffixCache_.constEnd()) suffix = suffixCache_.insert(suffixKey, InterfaceSuffix(number, button));
        text += *suffix;
    }
    // The node is filled before it joins the tree, so the tree hears of it once.
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, TreeNodeNumberRole, treeNodeCount_);
    item->setData(0, TreeElementKeyRole, elementKey);
    item->setIcon(0, TreeNodeIcon(image));
    if (parent) parent->addChild(item);
    else outl_.addTopLevelItem(item);
    ++treeNodeCount_;
    return item;
}

// Adds everything that refers to the element below parent, and below that what refers to those,
// until nothing refers any further. The early returns leave the depth raised; WalkGroup sets it
// back to 0 for the next top element.
void InstallationTree::AddElementNodes(int kind, int number, QTreeWidgetItem* parent) {
    ++treeDepth_;
    if (Cancelled()) return;
    // Functions can refer to each other in a circle, for instance two conditions that each have
    // the other as a term. The recursion would then not end by itself, so past the limit the
    // element is reported and the whole build is asked to stop.
    if (treeDepth_ > MaxTreeDepth) {
        if (cb_.ShowNoEnd)
            cb_.ShowNoEnd("Problem: no end!\r" + QString::fromStdString(ElementText(inst_, kind, number, 3, false)));
        if (cb_.RequestCancel) cb_.RequestCancel();
        return;
    }
    // The users are the same wherever the element shows up in the tree: they are looked up once per build.
    const std::int64_t key = (static_cast<std::int64_t>(kind) << 32) | static_cast<std::uint32_t>(number);
    // The recursion below adds entries to this cache while the loop still runs over its own list,
    // so the container must be one that keeps references valid when it grows.
    auto found = usersCache_.find(key);
    if (found == usersCache_.end()) found = usersCache_.emplace(key, FindUsers(kind, number)).first;
    const std::vector<ElementUser>& users = found->second;  // stays in place while the map grows
    for (const ElementUser& u : users) {
        const int i = u.Index;
        switch (u.Table) {
            case ElementUser::Sensor: {
                QTreeWidgetItem* node = AddTreeNode(ElementKind::Sensor, i, parent, 0, TreeIconFunction);
                // The node carries the index, but references carry the index plus one: sensor
                // index 4 is looked up as number 5. The code from FindUsers is the last kind to
                // look up, so the kinds in between must be consecutive values.
                for (int k = ElementKind::SensorUp; k <= u.Code; ++k) AddElementNodes(k, i + 1, node);
                break;
            }
            case ElementUser::Motor: {
                // One motor can be referred to under two kinds; the users of both hang below the
                // same node.
                QTreeWidgetItem* node = AddTreeNode(ElementKind::Motor, i, parent, 0, TreeIconFunction);
                AddElementNodes(ElementKind::Motor, i, node);
                AddElementNodes(ElementKind::MotorUpDown, i, node);
                break;
            }
            case ElementUser::TimedFunction: {
                // Here too one record answers to two kinds with the same number, and both are
                // looked up.
                QTreeWidgetItem* node = AddTreeNode(ElementKind::TimedFunction, i, parent, 0, TreeIconFunction);
                AddElementNodes(ElementKind::TimedFunction, i, node);
                AddElementNodes(ElementKind::MotionDetector, i, node);
                break;
            }
            case ElementUser::Interface:
                // An interface is a leaf: nothing is looked up below it, so this is where a chain
                // of references ends. The code tells AddTreeNode which suffix to show.
                AddTreeNode(ElementKind::Interface, i, parent, u.Code, TreeIconInterface);
                break;
            default:  // a function of kind Code that refers to the element: its node and its own users
                AddElementNodes(u.Code, i, AddTreeNode(u.Code, i, parent, 0, TreeIconFunction));
                break;
        }
    }
    --treeDepth_;
}

// Compares kind and number with the references in each table. The order of the tables becomes the
// order of the nodes. A record is listed once however many of its fields match, except an
// interface, which is listed for each matching key. Conditions, If-Then-Else functions, timed
// functions and interfaces are searched up to the model's limit, the other tables in full.
std::vector<InstallationTree::ElementUser> InstallationTree::FindUsers(int kind, int number) const {
    std::vector<ElementUser> users;
    auto add = [&users](ElementUser::Kind table, int index, int code) {
        users.push_back(ElementUser{table, index, code});
    };
    const auto& lim = inst_.ModelLimits;
    // 1. Sensors that switch or measure the element.
    for (int s = 0; s < static_cast<int>(SensorCount); ++s) {
        if (!used_.Sensors[s]) continue;
        const SensorRec& r = inst_.Sensors[s];
        // The low three bits decide how the output fields are read. Type 1 holds two relay numbers
        // and a dimmer number. Types 2 to 5 hold one reference split over two fields: HeatOutput 2
        // with CoolOutput 7 means kind 2, number 7. The remaining types match nothing.
        const int type = r.Type & 7;
        bool match = false;
        if (type == 1)
            match = (kind == 1 && (r.HeatOutput == number || r.CoolOutput == number)) ||
                    (kind == 2 && r.AnalogOutput == number);
        else if (type >= 2 && type <= 5)
            match = r.HeatOutput == kind && r.CoolOutput == number;
        if (!match) continue;
        // The code is the last sensor kind that AddElementNodes looks up for this sensor, so it
        // depends on the type.
        add(ElementUser::Sensor, s, type == 1 ? ElementKind::SensorDay : ElementKind::SensorNight);
    }
    // 2. General moods.
    for (int g = 0; g < static_cast<int>(GeneralMoodCount); ++g) {
        if (!used_.GeneralMoods[g]) continue;
        const GeneralMoodRec& r = inst_.GeneralMoods[g];
        // State 3 means that the mood leaves the output out, so any other state counts as a
        // reference. The number is checked against the array's size before it is used as an index.
        bool match = (kind == 1 && number >= 0 && number < static_cast<int>(r.RelayState.size()) &&
                      r.RelayState[number] != 3) ||
                     (kind == 2 && number >= 0 && number < static_cast<int>(r.DimmerState.size()) &&
                      r.DimmerState[number] != 3);
        for (int e = 0; e < 5 && !match; ++e) match = r.Extras[e].Kind == kind && r.Extras[e].Number == number;
        if (!match) continue;
        add(ElementUser::Function, g, ElementKind::GeneralMood);
    }
    // 3. Timed local moods.
    for (int t = 0; t < static_cast<int>(TimedLocalMoodCount); ++t) {
        if (!used_.TimedLocalMoods[t]) continue;
        const TimedLocalMoodRec& r = inst_.TimedLocalMoods[t];
        bool match = false;
        for (const auto& step : r.Steps) match = match || (step.Kind == kind && step.Number == number);
        if (!match) continue;
        add(ElementUser::Function, t, ElementKind::TimedLocalMood);
    }
    // 4. Local moods.
    for (int l = 0; l < static_cast<int>(LocalMoodCount); ++l) {
        if (!used_.LocalMoods[l]) continue;
        const LocalMoodRec& r = inst_.LocalMoods[l];
        bool match = false;
        for (const auto& step : r.Steps) match = match || (step.Kind == kind && step.Number == number);
        if (!match) continue;
        add(ElementUser::Function, l, ElementKind::LocalMood);
    }
    // 5. Motor functions.
    for (int m = 0; m < static_cast<int>(MotorCount); ++m) {
        if (!used_.Motors[m]) continue;
        const MotorRec& r = inst_.Motors[m];
        // Below 255 the motor runs on two relays, and both fields are relay numbers: 12 and 13
        // list it under relays 12 and 13. From 255 on only PowerOutput counts, as an output of a
        // motor interface.
        const bool match = r.DirectionRelay < 255
                               ? kind == 1 && (r.DirectionRelay == number || r.PowerOutput == number)
                               : kind == ElementKind::MotorOutput && r.PowerOutput == number;
        if (!match) continue;
        add(ElementUser::Motor, m, 0);
    }
    // 6. Fans.
    for (int f = 0; f < static_cast<int>(FanCount); ++f) {
        if (!used_.Fans[f]) continue;
        const FanRec& r = inst_.Fans[f];
        // The fan's own output is a plain relay number, while its light is a reference with a kind
        // of its own.
        if (!((kind == 1 && r.FanRelay == number) || (r.LightKind == kind && r.LightNumber == number))) continue;
        add(ElementUser::Function, f, ElementKind::Fan);
    }
    // 7. Conditions.
    for (int c = 0; c < ModelCount(lim.MaxConditions, ConditionCount); ++c) {
        if (!used_.Conditions[c]) continue;
        const ConditionRec& r = inst_.Conditions[c];
        bool match = false;
        for (int t = 0; t < 5; ++t) match = match || (r.TermKind[t] == kind && r.TermNumber[t] == number);
        if (!match) continue;
        add(ElementUser::Function, c, ElementKind::Condition);
    }
    // 8. If-Then-Else functions.
    for (int i = 0; i < ModelCount(lim.MaxIfThenElses, IfThenElseCount); ++i) {
        if (!used_.IfThenElses[i]) continue;
        const IfThenElseRec& r = inst_.IfThenElses[i];
        if (!((r.CondKind == kind && r.CondNumber == number) || (r.ThenKind == kind && r.ThenNumber == number) ||
              (r.ElseKind == kind && r.ElseNumber == number)))
            continue;
        add(ElementUser::Function, i, ElementKind::IfThenElse);
    }
    // 9. Process functions.
    for (int p = 0; p < static_cast<int>(ProcessFunctionCount); ++p) {
        if (!used_.ProcessFunctions[p]) continue;
        const ProcessFunctionRec& r = inst_.ProcessFunctions[p];
        if (!((r.MonitorKind == kind && r.MonitorNumber == number) || (r.ActionKind == kind && r.ActionNumber == number)))
            continue;
        add(ElementUser::Function, p, ElementKind::ProcessFunction);
    }
    // 10. Timed functions and motion detectors.
    for (int t = 0; t < ModelCount(lim.MaxTimedFunctions, TimedFunctionCount); ++t) {
        if (!used_.TimedFunctions[t]) continue;
        const TimedFunctionRec& r = inst_.TimedFunctions[t];
        if (!(r.TargetKind == kind && r.TargetNumber == number)) continue;
        // The code stays 0 because AddElementNodes picks the two kinds for this table itself.
        add(ElementUser::TimedFunction, t, 0);
    }
    // 11. Transparent functions.
    for (int t = 0; t < static_cast<int>(TransparentCount); ++t) {
        if (!used_.Transparents[t]) continue;
        const TransparentRec& r = inst_.Transparents[t];
        if (!(r.TargetKind == kind && r.TargetNumber == number)) continue;
        add(ElementUser::Function, t, ElementKind::Transparent);
    }
    // 12. Interface keys, sensor zones and audio zones.
    const int lastInterface = std::clamp<int>(lim.MaxInterfaceAddress, -1, static_cast<int>(InterfaceCount) - 1);
    for (int i = 0; i <= lastInterface; ++i) {
        if (!used_.Interfaces[i]) continue;
        const InterfaceRec& r = inst_.Interfaces[i];
        for (int b = 0; b < 8; ++b) {
            const ButtonRec& key = r.Buttons[b];
            // Only the bits in KindBits name the kind; the rest of the field is masked off before
            // comparing. A key whose short and long press both refer to the element gives one
            // entry.
            if (((key.ShortKind & KindBits) == kind && key.ShortNumber == number) ||
                ((key.LongKind & KindBits) == kind && key.LongNumber == number)) {
                // For these two kinds the entry gets the general interface code, so the node's
                // suffix does not show the key.
                const bool zone = kind == ElementKind::Sensor || kind == ElementKind::AudioZone;
                add(ElementUser::Interface, i, zone ? TreeInterfaceCode : b);
            }
        }
        if (kind == ElementKind::Sensor && r.SensorZone == number)
            add(ElementUser::Interface, i, TreeSensorZoneCode);
        // Bit 0 is not part of the zone number: a value of 11 gives 10 / 2 = 5.
        if (kind == ElementKind::AudioZone && (r.AudioZoneIr & 254) / 2 == number)
            add(ElementUser::Interface, i, TreeAudioZoneCode);
    }
    return users;
}

// Calls defined and add with an index that starts at 0; firstNumber only shifts the number shown
// as progress. A group without defined elements still appears in the tree.
void InstallationTree::WalkGroup(QTreeWidgetItem* group, const QString& groupText, int count, int firstNumber,
                                 bool motor,
                                 const std::function<bool(int)>& defined,
                                 const std::function<void(int, QTreeWidgetItem*)>& add) {
    const QString wait = QString::fromStdString(GetText(85));
    for (int n = 0; n < count; ++n) {
        const int shown = n + firstNumber;
        if (cb_.SetProgress)
            cb_.SetProgress(motor ? wait + "\n " + QString::number(shown)
                                  : wait + "\n" + groupText + " " + QString::number(shown));
        if (defined(n)) {
            treeDepth_ = 0;
            add(n, group);
        }
        // Events are handled before the test, so that a cancel they bring in stops the walk at
        // this element.
        if (cb_.PumpEvents) cb_.PumpEvents();
        if (Cancelled()) break;
    }
    // Reached after a cancel as well, so what was built so far is shown and the group gets its
    // owner. Expanding works only once the item belongs to a tree, hence this order.
    outl_.addTopLevelItem(group);
    group->setExpanded(true);
}

// Clearing deletes the old nodes, so pointers to them must not be kept across this call; a
// TreeNodePath taken before it can be used to find a node again. While a cancel stands, the later
// groups are still walked, but each stops after its first element.
void InstallationTree::DrawOutputs() {
    outl_.clear();
    treeNodeCount_ = 0;
    // The caches hold texts and users of the previous build, and the installation may have changed
    // since.
    textCache_.clear();
    suffixCache_.clear();
    usersCache_.clear();
    NoteUsedRecords();
    if (cb_.PumpEvents) cb_.PumpEvents();
    const auto& lim = inst_.ModelLimits;

    // Relays, numbered from 1.
    {
        const QString text = QString::fromStdString(GetText(210));
        QTreeWidgetItem* group = AddGroup(text);
        // The walk counts from 0 and relays from 1, so n + 1 is used for the lookup, the node and
        // the references alike.
        WalkGroup(group, text, std::clamp<int>(lim.MaxRelays, 0, MaxRelayNumber), 1, false,
                  [&](int n) { const OutputRec* o = RelayOutput(inst_, n + 1); return o && IsUsed(o->Name); },
                  [&](int n, QTreeWidgetItem* g) {
                      AddElementNodes(ElementKind::Relay, n + 1, AddTreeNode(ElementKind::Relay, n + 1, g, 0, TreeIconOutput));
                  });
    }
    // Dimmers, numbered from 1.
    {
        const QString text = QString::fromStdString(GetText(211));
        QTreeWidgetItem* group = AddGroup(text);
        WalkGroup(group, text, std::clamp<int>(lim.MaxDimmers, 0, MaxDimmerNumber), 1, false,
                  [&](int n) { const OutputRec* o = DimmerOutput(inst_, n + 1); return o && IsUsed(o->Name); },
                  [&](int n, QTreeWidgetItem* g) {
                      AddElementNodes(ElementKind::Dimmer, n + 1,
                                      AddTreeNode(ElementKind::Dimmer, n + 1, g, 0, TreeIconOutput));
                  });
    }
    // Motor-interface outputs 1..16.
    {
        const QString text = QString::fromStdString(GetText(759));
        QTreeWidgetItem* group = AddGroup(text);
        WalkGroup(group, text, 16, 1, true,
                  [&](int n) {
                      // A negative result means that no module serves this output, and is tested
                      // before indexing. A module has four outputs here: output 7 has n = 6, and 6
                      // & 3 picks entry 2.
                      const int m = FindMotorModule(inst_, n + 1);
                      return m >= 0 && IsUsed(inst_.Modules[m].Outputs[n & 3].Name);
                  },
                  [&](int n, QTreeWidgetItem* g) {
                      AddElementNodes(ElementKind::MotorOutput, n + 1,
                                      AddTreeNode(ElementKind::MotorOutput, n + 1, g, 0, TreeIconOutput));
                  });
    }
    // Sensors; references carry the sensor number (index + 1).
    {
        const QString text = QString::fromStdString(GetText(120));
        QTreeWidgetItem* group = AddGroup(text);
        WalkGroup(group, text, ModelCount(lim.MaxSensors, SensorCount), 0, false,
                  [&](int s) { return IsUsed(inst_.Sensors[s].Name); },
                  [&](int s, QTreeWidgetItem* g) {
                      QTreeWidgetItem* node = AddTreeNode(ElementKind::Sensor, s, g, 0, TreeIconFunction);
                      // The users of all these kinds hang below one sensor node, in the order of
                      // this list, so kind 20 comes last.
                      for (int k : {21, 22, 23, 24, 25, 26, 20}) AddElementNodes(k, s + 1, node);
                  });
    }
    // Audio zones; references carry the zone number (index + 1).
    {
        const QString text = QString::fromStdString(GetText(708));
        QTreeWidgetItem* group = AddGroup(text);
        WalkGroup(group, text, ModelCount(lim.MaxAudioZones, AudioZoneCount), 0, false,
                  [&](int a) { return IsUsed(inst_.AudioZones[a].Name); },
                  [&](int a, QTreeWidgetItem* g) {
                      QTreeWidgetItem* node = AddTreeNode(ElementKind::AudioZone, a, g, 0, TreeIconOutput);
                      // The list is not a plain range: 35 and 43 are left out, and 31 comes last.
                      for (int k : {32, 33, 34, 36, 37, 38, 39, 40, 41, 42, 44, 31}) AddElementNodes(k, a + 1, node);
                  });
    }
    // Flags.
    {
        const QString text = QString::fromStdString(KindNames[ElementKind::Flag]);
        QTreeWidgetItem* group = AddGroup(text);
        WalkGroup(group, text, ModelCount(lim.MaxFlags, FlagCount), 0, false,
                  [&](int f) { return IsUsed(inst_.Flags[f].Name); },
                  [&](int f, QTreeWidgetItem* g) {
                      // Unlike sensors and audio zones, flags are referred to by their index
                      // itself, so nothing is added.
                      AddElementNodes(ElementKind::Flag, f, AddTreeNode(ElementKind::Flag, f, g, 0, TreeIconOutput));
                  });
    }
}

}  // namespace zeb
