#pragma once
// The captions that each window of both programs takes in the current language.
//
// The table maps a window name (compared exactly) to the list of settings made on that window when it
// opens and on the later occasions its callers choose. Values are built from the string table at the
// moment of the call (and from the name tables ModelNames and KindNames as they are then). Some windows
// have variants chosen by a kind (an element kind, or the list window's mode).
//
// This is the plain C++ half: it says what to set. model/ui/ApplyLanguage.h sets it on a Qt window.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

enum class CaptionTarget {
    Caption,        // the control's own caption (menu item, button, label, frame)
    WindowTitle,    // the window's title (Control empty)
    TabCaption,     // caption of tab Index (counted from 0) of a tab control
    ButtonCaption,  // caption of toolbar button Index (counted from 1)
    ButtonToolTip,  // tool tip of toolbar button Index (counted from 1)
    ButtonImage,    // toolbar button Index gets image Index of the toolbar's image list
    ImageList,      // the toolbar's image list becomes the control named by Text
};

struct CaptionSetting {
    std::string Control;  // control name on the window; empty for the window title
    int Index = -1;       // control-array index (-1: not an array), tab index or toolbar button number
    CaptionTarget Target = CaptionTarget::Caption;
    std::string Text;     // UTF-8; for ImageList the name of the image-list control

    // The objectName of the control: Control, or Control_Index for a member of a control array.
    std::string ObjectName() const;
    bool operator==(const CaptionSetting&) const = default;
};

// True for the twenty windows that the table knows.
bool HasCaptionTable(std::string_view windowName);
// The names of those windows, in table order.
std::vector<std::string> CaptionWindowNames();

// The settings for window `windowName` in the current language, in the order they are made. Where the
// window has variants, the first variant whose number equals `kind` is taken (none when kind is absent
// or matches none). An unknown window gives an empty list.
std::vector<CaptionSetting> FormCaptions(std::string_view windowName, std::optional<int> kind = std::nullopt);

// Faults found while reading the built-in table (empty when it is sound; checked by the tests).
std::vector<std::string> CaptionTableFaults();

}  // namespace zeb
