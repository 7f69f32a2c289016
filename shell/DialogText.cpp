#include "shell/DialogText.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include <memory>

#include "model/CodePage.h"

namespace zeb {

QString RawToQString(std::string_view raw) { return QString::fromStdString(RawToUtf8(raw)); }

std::string QStringToRaw(const QString& text) { return Utf8ToRaw(text.toStdString()); }

std::string_view TrimBlanks(std::string_view raw) {
    while (!raw.empty() && raw.front() == ' ') raw.remove_prefix(1);
    while (!raw.empty() && raw.back() == ' ') raw.remove_suffix(1);
    return raw;
}

QString TrimTrailingBlanks(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' ')) --n;
    return text.left(n);
}

QValidator::State RawTextValidator::validate(QString& input, int&) const {
    return FitsRawText(input.toStdString()) ? Acceptable : Invalid;
}

void RefuseUnfitText(QPlainTextEdit& box) {
    auto lastGood = std::make_shared<QString>(box.toPlainText());
    QPointer<QPlainTextEdit> guard(&box);
    QObject::connect(&box, &QPlainTextEdit::textChanged, &box, [guard, lastGood] {
        if (!guard) return;
        const QString now = guard->toPlainText();
        if (FitsRawText(now.toStdString())) {
            *lastGood = now;
            return;
        }
        const int position = guard->textCursor().position();
        const QSignalBlocker block(guard.data());
        guard->setPlainText(*lastGood);
        QTextCursor cursor = guard->textCursor();
        cursor.setPosition(std::min<int>(position, static_cast<int>(lastGood->size())));
        guard->setTextCursor(cursor);
    });
}

}  // namespace zeb
