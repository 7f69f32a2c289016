#pragma once
// The windows and services that the main window opens but that other parts of the program provide. The
// program fills these at start; a command whose hook is empty is shown disabled (menus) or says that it
// is not available in this version (Transmit). Tests fill them with their own stand-ins.

#include <QString>
#include <functional>

class QWidget;

namespace zeb {

struct ShellDialogContext;

// What the transfer dialog did, for the main window to follow up.
struct TransferOutcome {
    bool Received = false;  // an installation was received and replaced the open one
};

struct ShellHooks {
    // The transfer dialog, shown modally over parent.
    std::function<TransferOutcome(QWidget* parent)> ShowTransferDialog;
    // The options dialog, shown modally over parent.
    std::function<void(QWidget* parent)> ShowOptionsDialog;
    // The print dialog, shown modally over parent.
    std::function<void(QWidget* parent)> ShowPrintDialog;
    // The list window in mode 1..4 (outputs, interfaces, functions, rooms), filled with group.
    std::function<void(QWidget* parent, int mode, int group)> ShowListWindow;
    // The editor of an element, through the editor dispatch.
    std::function<void(int kind, int number)> EditElement;
    // The output-module editor on relay (1), dimmer (2) or motor output (103) number; true after OK.
    std::function<bool(int kind, int number, QWidget* parent)> EditOutput;
    // The live link: closes its port.
    std::function<void()> EndComm;
    // One step of the live-state poll.
    std::function<void()> PollLiveStates;
    // Registers the element editors of the other folders with the editor dispatch, once the main
    // window's dialog context exists (called by Main right after the name and room dialogs).
    std::function<void(const ShellDialogContext& ctx)> RegisterEditors;
};

ShellHooks& Hooks();

// The text shown for a command whose window this version does not have.
QString NotAvailableText();

}  // namespace zeb
