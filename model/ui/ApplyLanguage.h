#pragma once
// Form mode of ApplyLanguage: sets the captions of a window's controls in the current language.
//
// The window is identified by its objectName (FrmBrindel, FrmList, ...); a window that the caption
// table does not know is left unchanged. Controls are found by objectName anywhere under the window:
// - a control of a control array with index N is named Name_N (ChkWorkday_3);
// - a menu is a QMenu (its title is set), a menu item a QAction (its text);
// - frames are QGroupBox (title); buttons, check boxes and option buttons QAbstractButton; labels QLabel;
// - tab captions are the tabs of the QTabWidget or QTabBar of that name, counted from 0;
// - toolbar button n (from 1) is the QAction or button named Tlb_n, else action n of the QToolBar
//   named Tlb (separators count, as they do on the toolbar);
// - the toolbar's image list is an ImageList child of the window (model/ui/ImageList.h).
// A control that the window does not carry is skipped.
//
// The table mode (the name tables) is ApplyLanguage(TableMode{}) in model/NameTables.h.

#include <optional>

class QWidget;

namespace zeb {

// kind selects the variant captions of the windows that have them (element kind, or the list
// window's mode 1..4); absent, or a kind without a variant, selects none.
void ApplyLanguage(QWidget& form, std::optional<int> kind = std::nullopt);

}  // namespace zeb
