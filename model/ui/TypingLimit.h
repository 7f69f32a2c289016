#pragma once
// A typing limit below a text box's width.
//
// The box shows a stored text of any length up to its width (its maxLength); an edit that inserts text
// keeps the result within the limit (the inserted part is cut to the room left, and an edit with no room
// left is refused), while deleting is always allowed. So a stored name longer than the limit is shown
// whole, loses exactly what is deleted from it, and cannot grow by typing or pasting. Texts the program
// puts into the box (setText, which starts the box's undo history afresh) are taken as they are. The
// validator the box had before (the code page, the width) decides first.

class QLineEdit;

namespace zeb {

// Installs the limit on box (after its own validator is set) and returns box.
QLineEdit* WithTypingLimit(QLineEdit* box, int limit);

}  // namespace zeb
