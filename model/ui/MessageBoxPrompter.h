#pragma once
// The prompter the programs install: every box a core procedure asks for becomes a modal QMessageBox,
// every beep QApplication::beep().

#include <QMessageBox>
#include <memory>

#include "model/Prompter.h"

class QWidget;

namespace zeb {

class MessageBoxPrompter : public Prompter {
public:
    // Boxes are shown over `parent`, or over the active window when it is null.
    explicit MessageBoxPrompter(QWidget* parent = nullptr) : parent_(parent) {}

    BoxAnswer Show(const BoxRequest& request) override;
    void Beep() override;

private:
    QWidget* parent_;
};

// The box for a request: title, plain text (a line feed followed by a carriage return, or either
// alone, makes one line break on screen), icon, buttons and default button. Shown, it is at least
// MessageBoxTitleWidth(title) wide, so that a title bar shows its title whole.
std::unique_ptr<QMessageBox> MakeMessageBox(const BoxRequest& request, QWidget* parent = nullptr);

// The width a title needs in a title bar: the title in the bold application font plus 100 pixels for the
// bar's icon and its three buttons.
int MessageBoxTitleWidth(const QString& title);

// The answer of a box built by MakeMessageBox after it closed: its clicked button, or, when it was
// closed without one, Cancel, else No, else OK, whichever the box has.
BoxAnswer AnswerOf(const QMessageBox& box, const BoxRequest& request);

}  // namespace zeb
