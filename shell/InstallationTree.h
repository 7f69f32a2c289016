#pragma once
// The installation tree of the main window: six groups (relay, dimmer and motor outputs, sensors, audio
// zones, flags), under each group every defined element, under each element every function, mood,
// condition or interface key that refers to it, and so on recursively.
//
// The builder fills a QTreeWidget from the installation. It reports its progress, lets pending events run
// after each top-level element and reads a cancel request, so it can run behind the busy window. A chain
// of references deeper than 20 levels (a cycle) stops the whole build with the message "Problem: no end!".

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace zeb {

struct Installation;

// Item data roles of a tree node: the node's number in the order the nodes were added, and its element
// key. Together they make the node key ("Key" + the number in four digits + the ElementKey); the element
// key is kept as a number so that reading it never depends on the counter's width. Groups carry neither.
inline constexpr int TreeNodeNumberRole = 0x0100 + 1;  // Qt::UserRole + 1: int
inline constexpr int TreeElementKeyRole = 0x0100 + 2;  // Qt::UserRole + 2: int ElementKey

// The node icons by image-list index.
inline constexpr int TreeIconOutput = 6;     // relay, dimmer and motor outputs, audio zones, flags
inline constexpr int TreeIconInterface = 7;  // interface keys
inline constexpr int TreeIconFunction = 8;   // sensors, functions, moods, conditions

// The deepest nesting of references that the tree follows.
inline constexpr int MaxTreeDepth = 20;

// Suffix codes of an interface node other than a key index 0..7.
inline constexpr int TreeSensorZoneCode = 253;
inline constexpr int TreeInterfaceCode = 254;
inline constexpr int TreeAudioZoneCode = 255;

class InstallationTree {
public:
    struct Callbacks {
        std::function<bool()> CancelRequested;             // the busy window's cancel mark
        std::function<void()> RequestCancel;               // sets it
        std::function<void(const QString&)> SetProgress;   // the busy window's label
        std::function<void()> PumpEvents;                  // lets pending events run
        std::function<void(const QString&)> ShowNoEnd;     // the depth message (text without title)
    };

    InstallationTree(const Installation& inst, QTreeWidget& outl, Callbacks callbacks);

    // Removes every node and builds the tree anew.
    void DrawOutputs();

    // Adds one node under parent (kind 100 gets the suffix of button: key index 0..7 or code 253..255).
    QTreeWidgetItem* AddTreeNode(int kind, int number, QTreeWidgetItem* parent, int button, int image);
    // Adds, under parent, one node for each user of the element (kind, number) and recurses into each user.
    void AddElementNodes(int kind, int number, QTreeWidgetItem* parent);

    int TreeNodeCount() const { return treeNodeCount_; }

private:
    QTreeWidgetItem* AddGroup(const QString& text);
    bool Cancelled() const;
    void WalkGroup(QTreeWidgetItem* group, const QString& groupText, int count, int firstNumber, bool motor,
                   const std::function<bool(int)>& defined, const std::function<void(int, QTreeWidgetItem*)>& add);
    QString InterfaceSuffix(int interfaceIndex, int button) const;

    // One user of an element, as the tree shows it: the table it was found in, its index there, and the
    // node kind of a function (Function), the last sensor kind walked (Sensor) or the key code (Interface).
    struct ElementUser {
        enum Kind : std::uint8_t { Sensor, Function, Motor, TimedFunction, Interface } Table;
        int Index;
        int Code;
    };
    // The users of (kind, number) in the order the tree lists them, all twelve tables scanned.
    std::vector<ElementUser> FindUsers(int kind, int number) const;

    const Installation& inst_;
    QTreeWidget& outl_;
    Callbacks cb_;
    int treeNodeCount_ = 0;
    int treeDepth_ = 0;
    void NoteUsedRecords();

    // Which records are used (named), noted once per build: every user search looks at them all.
    struct UsedRecords {
        std::array<bool, 32> Sensors{};
        std::array<bool, 20> GeneralMoods{};
        std::array<bool, 10> TimedLocalMoods{};
        std::array<bool, 100> LocalMoods{};
        std::array<bool, 88> Motors{};
        std::array<bool, 10> Fans{};
        std::array<bool, 30> Conditions{};
        std::array<bool, 40> IfThenElses{};
        std::array<bool, 10> ProcessFunctions{};
        std::array<bool, 70> TimedFunctions{};
        std::array<bool, 25> Transparents{};
        std::array<bool, 100> Interfaces{};
    } used_;
    QHash<int, QString> textCache_;    // element texts of this build by ElementKey
    QHash<int, QString> suffixCache_;  // interface suffixes by interface * 256 + button
    std::unordered_map<std::int64_t, std::vector<ElementUser>> usersCache_;  // users of this build by kind and number
};

// Where a node sits: the index of its top-level group, then the element keys of the nodes below it down to
// the node itself. Kept across a rebuild of the tree, to find the same node again.
struct TreeNodePath {
    int Group = -1;
    std::vector<int> Keys;
};
TreeNodePath PathOfTreeNode(const QTreeWidgetItem* item);
// The node at the path in the tree as it is now; when the path no longer leads to a node of that element
// (its links changed), the first node of the element in tree order; null when the tree has none.
QTreeWidgetItem* FindTreeNode(const QTreeWidget& tree, const TreeNodePath& path, int elementKey);

// The node key of a tree node ("Key0012257"); empty for a group node.
QString TreeNodeKey(const QTreeWidgetItem* item);

// The text of a node key from its 8th character on, read with the leading-number rule: the ElementKey a
// key carries (0 for an empty key).
int TreeKeyElementKey(const QString& key);

}  // namespace zeb
