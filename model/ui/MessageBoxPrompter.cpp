/*
 * Turns a BoxRequest into a modal QMessageBox and its outcome back into a BoxAnswer. ButtonsOf is
 * the shared table between the two directions: MakeMessageBox takes the buttons and the default
 * from it, and AnswerOf uses it to translate the clicked button back, so both must be given the
 * same request. RequestBox adds the widening to the title, which happens each time the box is
 * shown or laid out.
 */
#include "model/ui/MessageBoxPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace zeb {

namespace {

struct ButtonDef {
    QMessageBox::StandardButton button;
    BoxAnswer answer;
};

// The order matters: BoxRequest::DefaultButton counts along this list from 1, and AnswerOf falls
// back to the first entry. Where the buttons appear on screen is decided by Qt's layout for the
// platform.
std::vector<ButtonDef> ButtonsOf(BoxButtons buttons) {
    using SB = QMessageBox::StandardButton;
    switch (buttons) {
        case BoxButtons::Ok: return {{SB::Ok, BoxAnswer::Ok}};
        case BoxButtons::OkCancel: return {{SB::Ok, BoxAnswer::Ok}, {SB::Cancel, BoxAnswer::Cancel}};
        case BoxButtons::YesNo: return {{SB::Yes, BoxAnswer::Yes}, {SB::No, BoxAnswer::No}};
        case BoxButtons::YesNoCancel:
            return {{SB::Yes, BoxAnswer::Yes}, {SB::No, BoxAnswer::No}, {SB::Cancel, BoxAnswer::Cancel}};
        case BoxButtons::RetryCancel: return {{SB::Retry, BoxAnswer::Retry}, {SB::Cancel, BoxAnswer::Cancel}};
        case BoxButtons::AbortRetryIgnore:
            return {{SB::Abort, BoxAnswer::Abort}, {SB::Retry, BoxAnswer::Retry}, {SB::Ignore, BoxAnswer::Ignore}};
    }
    // Reached only by a value outside the enumerators above; the list is thus never empty, which
    // defs.front() and defs[0] depend on.
    return {{SB::Ok, BoxAnswer::Ok}};
}

QMessageBox::Icon IconOf(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::None: return QMessageBox::NoIcon;
        case BoxIcon::Information: return QMessageBox::Information;
        case BoxIcon::Warning: return QMessageBox::Warning;
        case BoxIcon::Critical: return QMessageBox::Critical;
        case BoxIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A box as wide as its title needs in a title bar: the title in the bold application font and the room of
// the bar's icon and three buttons. A box whose text needs more keeps the width the text needs.
class RequestBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* e) override {
        const bool done = QMessageBox::event(e);
        // The box sets its own fixed size when it is shown and on every new layout; widened after it.
        if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest) WidenToTitle();
        return done;
    }

private:
    // For a title 240 pixels wide, need is 340: a box of 300 grows to 340, one of 400 is left
    // alone. The available screen width caps need.
    void WidenToTitle() {
        int need = MessageBoxTitleWidth(windowTitle());
        if (const QScreen* s = screen()) need = std::min(need, s->availableGeometry().width());
        if (width() >= need) return;
        // Wrapped text may take a different height at the new width, so the layout is asked for
        // it; the box is never made lower than it already is.
        const int h = layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(need) : height();
        setFixedSize(need, std::max(h, height()));
        // The new size asks for no layout of its own (the box would shrink to its text again).
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

// The pairs are replaced before the single carriage return, otherwise each pair would become two
// line breaks. Two Windows line ends, \r\n\r\n, become \r\n\n in the first step and \n\n in the
// second, which is still two breaks.
QString ScreenText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace

int MessageBoxTitleWidth(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + 100;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const BoxRequest& request, QWidget* parent) {
    std::unique_ptr<QMessageBox> box = std::make_unique<RequestBox>(parent);
    box->setWindowTitle(QString::fromStdString(request.Title));
    box->setTextFormat(Qt::PlainText);
    box->setText(ScreenText(request.Text));
    box->setIcon(IconOf(request.Icon));
    const auto defs = ButtonsOf(request.Buttons);
    QMessageBox::StandardButtons set;
    for (const auto& d : defs) set |= d.button;
    box->setStandardButtons(set);
    // DefaultButton counts from 1: for YesNo, 2 gives index 1, the No button. Zero, a negative
    // number or one past the list selects the first button.
    const std::size_t def =
        request.DefaultButton >= 1 && static_cast<std::size_t>(request.DefaultButton) <= defs.size()
            ? static_cast<std::size_t>(request.DefaultButton - 1)
            : 0;
    box->setDefaultButton(defs[def].button);
    return box;
}

BoxAnswer AnswerOf(const QMessageBox& box, const BoxRequest& request) {
    const auto defs = ButtonsOf(request.Buttons);
    if (QAbstractButton* clicked = box.clickedButton()) {
        const auto sb = box.standardButton(clicked);
        for (const auto& d : defs)
            if (d.button == sb) return d.answer;
    }
    // Reached when no listed button was clicked. YesNo then answers No and RetryCancel answers
    // Cancel; AbortRetryIgnore has none of the three preferred answers, so its first entry, Abort,
    // is returned.
    for (BoxAnswer preferred : {BoxAnswer::Cancel, BoxAnswer::No, BoxAnswer::Ok})
        for (const auto& d : defs)
            if (d.answer == preferred) return preferred;
    return defs.front().answer;
}

BoxAnswer MessageBoxPrompter::Show(const BoxRequest& request) {
    QWidget* parent = parent_ ? parent_ : QApplication::activeWindow();
    auto box = MakeMessageBox(request, parent);
    box->exec();
    // The box must still exist here, since the answer is read from its clicked button.
    return AnswerOf(*box, request);
}

void MessageBoxPrompter::Beep() { QApplication::beep(); }

}  // namespace zeb
