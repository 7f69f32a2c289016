#pragma once
// Text entry of the shell's dialogs: record texts are single bytes in the installation's code page, the
// controls work in Unicode. A field refuses a character that the record cannot hold.

#include <QString>
#include <QValidator>

#include <string>
#include <string_view>

class QPlainTextEdit;

namespace zeb {

// A record text (raw bytes) as the controls show it.
QString RawToQString(std::string_view raw);
// A typed text as record bytes.
std::string QStringToRaw(const QString& text);

// The text without leading and trailing blanks (only blanks, as the record fields pad with them).
std::string_view TrimBlanks(std::string_view raw);
// The text without trailing blanks.
QString TrimTrailingBlanks(const QString& text);

// Accepts only text whose every character has a byte in the current code page.
class RawTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Keeps a multi-line box to text that fits the current code page: a change that brings in a character
// without a byte is undone.
void RefuseUnfitText(QPlainTextEdit& box);

}  // namespace zeb
