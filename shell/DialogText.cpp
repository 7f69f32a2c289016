#include "shell/DialogText.h"

#include <QByteArrayList>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextCursor>
#include <QVariant>

#include <algorithm>

#include "model/CodePage.h"

namespace zeb {

namespace {

// The bytes a box was last given by ShowRawText or ShowRawLines, and the text it showed for them.
constexpr char ShownRawProperty[] = "zebShownRaw";
constexpr char ShownTextProperty[] = "zebShownText";
// The last text of a multi-line box that RefuseUnfitText let stand.
constexpr char AcceptedTextProperty[] = "zebAcceptedText";

void RememberShown(QObject& box, const QString& shownText, const QVariant& stored) {
    box.setProperty(ShownRawProperty, stored);
    box.setProperty(ShownTextProperty, shownText);
}

// What RememberShown kept, while text is still the text shown; an invalid variant once it was edited.
QVariant StoredWhileShown(const QObject& box, const QString& text) {
    const QVariant shown = box.property(ShownTextProperty);
    if (!shown.isValid() || shown.toString() != text) return {};
    return box.property(ShownRawProperty);
}

QString WithoutStrayControls(QString text) {
    text.removeIf(IsStrayControl);
    return text;
}

QByteArray ToBytes(std::string_view raw) { return QByteArray(raw.data(), static_cast<qsizetype>(raw.size())); }

}  // namespace

QString RawToQString(std::string_view raw) { return QString::fromStdString(RawToEditText(raw)); }

std::string QStringToRaw(const QString& text) { return EditTextToRaw(text.toStdString()); }

bool FitsBoxText(const QString& text) { return FitsRawEditText(text.toStdString()); }

QString PlainTextOf(const QPlainTextEdit& box) {
    // toPlainText without its turning a no-break space into a blank.
    QString text = box.document()->toRawText();
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1)
            c = QLatin1Char('\n');
    }
    return text;
}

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
    return FitsBoxText(input) ? Acceptable : Invalid;
}

void RefuseUnfitText(QPlainTextEdit& box) {
    box.setProperty(AcceptedTextProperty, PlainTextOf(box));
    QPointer<QPlainTextEdit> guard(&box);
    QObject::connect(&box, &QPlainTextEdit::textChanged, &box, [guard] {
        if (!guard) return;
        const QString now = PlainTextOf(*guard);
        if (FitsBoxText(now)) {
            guard->setProperty(AcceptedTextProperty, now);
            return;
        }
        const QString lastGood = guard->property(AcceptedTextProperty).toString();
        const int position = guard->textCursor().position();
        const QSignalBlocker block(guard.data());
        guard->setPlainText(lastGood);
        QTextCursor cursor = guard->textCursor();
        cursor.setPosition(std::min<int>(position, static_cast<int>(lastGood.size())));
        guard->setTextCursor(cursor);
    });
}

bool IsStrayControl(QChar c) {
    if (c.category() != QChar::Other_Control) return false;
    const char16_t u = c.unicode();
    return u < 0x80 || u > 0x9F || CodePointToByte(u, ActiveCodePage()) < 0;
}

void ShowRawText(QLineEdit& box, std::string_view raw) { ShowRawText(box, raw, raw); }

void ShowRawText(QLineEdit& box, std::string_view shown, std::string_view stored) {
    // A control character read from a damaged file is not shown. The box keeps the bytes it was given,
    // so that it gives them back whole while the installer leaves its text as shown.
    box.setText(WithoutStrayControls(RawToQString(shown)));
    RememberShown(box, box.text(), ToBytes(stored));
}

std::string RawTextOf(const QLineEdit& box) {
    const QVariant stored = StoredWhileShown(box, box.text());
    if (stored.isValid()) return stored.toByteArray().toStdString();
    return QStringToRaw(WithoutStrayControls(box.text()));
}

void ShowRawLines(QPlainTextEdit& box, const QString& text, const std::vector<std::string>& stored) {
    {
        const QSignalBlocker block(&box);
        box.setPlainText(text);
    }
    box.setProperty(AcceptedTextProperty, PlainTextOf(box));
    QByteArrayList lines;
    for (const std::string& line : stored) lines.append(ToBytes(line));
    // The box's own text, as it gives it back.
    RememberShown(box, PlainTextOf(box), QVariant::fromValue(lines));
}

std::optional<std::vector<std::string>> UntouchedRawLines(const QPlainTextEdit& box) {
    const QVariant stored = StoredWhileShown(box, PlainTextOf(box));
    if (!stored.isValid()) return std::nullopt;
    std::vector<std::string> lines;
    for (const QByteArray& line : stored.value<QByteArrayList>()) lines.push_back(line.toStdString());
    return lines;
}

}  // namespace zeb
