#pragma once
// The rules of the list window (FrmList), without a window: the groups of each mode, the rows of a group,
// which command buttons a row allows, what the on-line test frame shows for a row, what Switch ON and
// Switch OFF send, and the list's own New, Copy and Delete of not-connected outputs, output modules and
// interfaces. The window only shows these and forwards the user's commands.
//
// A grid row carries its key (kind * 256 Or number). The kind part is an element kind for outputs,
// functions and rooms, and the list group for module and interface rows. Row 0 of every fill is never
// shown: it stands for "nothing selected".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "texts/ListControl.h"

namespace zeb {

struct Installation;
struct LiveStateTable;

// ListMode: what the window lists (the opener's mode "1" to "4").
namespace ListMode {
inline constexpr int Outputs = 1;
inline constexpr int Interfaces = 2;
inline constexpr int Functions = 3;
inline constexpr int Rooms = 4;
}  // namespace ListMode

// The fixed output bounds the outputs mode lists (they do not follow the model's limits).
inline constexpr int ListedRelays = 184;
inline constexpr int ListedDimmers = 120;
inline constexpr int ListedNotConnected = 250;

// ---- Groups, captions and rows -----------------------------------------------------------------------

struct ListGroupItem {
    std::string Caption;  // UTF-8, current language
    int Group = 0;        // the item data: ListGroup code, element kind, or 101
    bool operator==(const ListGroupItem&) const = default;
};

// The items of the group combo of a mode, in the order they are added; none for another mode.
std::vector<ListGroupItem> ListGroupItems(int mode);

// Column widths in twips (0 hides the column). The mode's widths, set when the window is prepared; in the
// outputs mode every group sets its own (OutputGroupColumnWidths).
std::array<int, 4> ListModeColumnWidths(int mode);
std::array<int, 4> OutputGroupColumnWidths(int group);
// The caption of the grid's frame for a group of the outputs mode ("Select Output:", ...).
std::string OutputGroupFrameCaption(int group);

// Every row of the grid for a group of a mode, row 0 included. In the outputs, interfaces and functions
// modes row 0 is a blank row (data 0). In the rooms mode room 0 ("None") takes row 0 itself, so that it is
// never shown; when room 0 has no name a blank row 0 takes its place and every named room stays visible.
std::vector<ListRow> ListGroupRows(const Installation& inst, int mode, int group);

// ---- Buttons ---------------------------------------------------------------------------------------------

struct ListButtons {
    bool Edit = false;
    bool Copy = false;
    bool Delete = false;
    bool operator==(const ListButtons&) const = default;
};

// What a selected row (key) allows. Delete is refused for interface 0 on every model, for interfaces 1 to 5
// and modules 0 to 2 on QUILLA and TERRAX (built into the unit), and for relay and dimmer outputs in the
// group All (they go with their module). In the outputs and interfaces modes Copy follows Delete: only what
// the list itself creates and deletes can be copied.
ListButtons ListButtonStates(const Installation& inst, int mode, int group, int key);

// ---- On-line test ----------------------------------------------------------------------------------------

// What the test frame shows for a selected row. An absent value leaves that part as it was.
struct TestFrameState {
    bool FrameVisible = false;
    std::optional<bool> ButtonsVisible;
    bool OnEnabled = false;
    bool OffEnabled = false;
    std::optional<bool> LabelsVisible;
    std::optional<std::string> StateText;  // UTF-8
};

TestFrameState ListTestFrame(const LiveStateTable& live, int mode, int group, int key);

// One step of Switch ON or Switch OFF for a row.
struct LiveSwitchStep {
    enum class What { Relay, Dimmer, Function, Beep };
    What Action = What::Beep;
    int Kind = 0;
    int Number = 0;
    int State = 0;
    bool operator==(const LiveSwitchStep&) const = default;
};

struct LiveSwitchPlan {
    std::vector<LiveSwitchStep> Steps;
    // Keys of the rows that the live link cannot switch (not sent; the installer is told).
    std::vector<int> NotSwitchable;
};

// The steps for the selected rows' keys, in row order: in the outputs mode only the group All switches
// (relays 1 / 0, dimmers 100 / 0); in the functions mode transparents and conditions beep, a general
// mood is only switched on, every other kind through SetFunction; the interfaces and rooms modes send
// nothing.
LiveSwitchPlan PlanLiveSwitch(int mode, int group, const std::vector<int>& keys, bool on);

// The installer's message for the rows that could not be switched; empty when there are none.
std::string NotSwitchableText(const Installation& inst, const std::vector<int>& keys);

// The installer's message for the elements whose switch, sent after the test transfer, could not go out
// (the live link did not open again); empty when there are none.
std::string NotSentAfterTransferText(const Installation& inst, const std::vector<int>& keys);

// ---- Commands of the outputs and interfaces modes ---------------------------------------------------------

// The editor that an outputs-mode or interfaces-mode row opens, with the parameters the list writes.
struct ListEditorCall {
    std::string Form;   // "FrmOutput", "FrmName" or "FrmTouchDef"
    int NewGroup = -1;  // FrmOutput only; -1 not written
    int NewFnc = 0;
    int NewLd = 0;
    bool operator==(const ListEditorCall&) const = default;
};

// kind: the row's key kind, or for New the class of the new element.
ListEditorCall ListItemEditor(int mode, int group, int kind, int number);

// A not-connected output, module or interface that New made.
struct NewListItem {
    int Class = 0;  // 0 not-connected output, 2, 3, 4 module classes, 21..24 interfaces
    int Index = 0;
};

// New in the outputs or interfaces mode: finds room (with the message of FindFreeAddress when there is
// none; in the group Relay modules a motor interface when no relay block is free) and creates the element
// with its default name and type. nullopt when nothing was created.
std::optional<NewListItem> CreateListItem(Installation& inst, int mode, int group);

// Copy in the outputs and interfaces modes of the row with this key: the not-connected output, module or
// interface is duplicated into the first free place of its class (with the message of FindFreeAddress when
// there is none) and named "Copie Of <source name>". A module copy takes the first free output block of its
// class and keeps the source's type, outputs, icons, powers, times and rooms (a relay type the new block
// does not allow becomes the bus relay type). An interface copy keeps the whole record, except that its
// sensor and audio-zone keys get records of their own (copies of the original's; a key for which none is
// free loses its sensor or zone, with "No More ... Available!"), and an extension interface (types 23 and
// 28) goes to the first free address that has its main interface within four addresses below. Returns the
// key of the copy's row in this group, or nullopt when nothing was copied.
std::optional<int> CopyListItem(Installation& inst, int mode, int group, int key);

// The name the delete question shows for a row (the stored name, 50 characters, for outputs, modules and
// interfaces; the element text for functions and rooms), or nullopt when the row cannot be deleted here.
std::optional<std::string> ListDeleteName(const Installation& inst, int mode, int key);
// Clears the element of the row and purges the sensors and audio zones that no key refers to any more.
void ListDeleteElement(Installation& inst, int mode, int key, const std::string& applicationTitle);

}  // namespace zeb
