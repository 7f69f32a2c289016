#include "model/ui/MessageBoxPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <vector>

namespace zeb {

namespace {

struct ButtonDef {
    QMessageBox::StandardButton button;
    BoxAnswer answer;
};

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

QString ScreenText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const BoxRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QString::fromStdString(request.Title));
    box->setTextFormat(Qt::PlainText);
    box->setText(ScreenText(request.Text));
    box->setIcon(IconOf(request.Icon));
    const auto defs = ButtonsOf(request.Buttons);
    QMessageBox::StandardButtons set;
    for (const auto& d : defs) set |= d.button;
    box->setStandardButtons(set);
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
    for (BoxAnswer preferred : {BoxAnswer::Cancel, BoxAnswer::No, BoxAnswer::Ok})
        for (const auto& d : defs)
            if (d.answer == preferred) return preferred;
    return defs.front().answer;
}

BoxAnswer MessageBoxPrompter::Show(const BoxRequest& request) {
    QWidget* parent = parent_ ? parent_ : QApplication::activeWindow();
    auto box = MakeMessageBox(request, parent);
    box->exec();
    return AnswerOf(*box, request);
}

void MessageBoxPrompter::Beep() { QApplication::beep(); }

}  // namespace zeb
