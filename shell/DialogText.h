#pragma once
// Text entry of the shell's dialogs and of the element editors: record texts are single bytes in the
// installation's code page, the controls work in Unicode. A field refuses a typed character that the
// record cannot hold. A byte that the code page leaves undefined stands in a box as a character of its
// own (its C1 control, or above 0x9F a private-use stand-in, model/CodePage.h) and goes back as the same
// byte, so that an edit keeps every character it did not touch.
//
// A box left as it was shown gives back the stored bytes: ShowRawText (one line) and ShowRawLines (a
// multi-line box) remember the bytes behind the text they put in a box, and while the box still shows
// that text, RawTextOf and UntouchedRawLines give those bytes back. So a byte the code page leaves
// undefined, or one that a control turns into another character, survives an OK without an edit. An
// edited box gives its text as typed, in the code page.

#include <QString>
#include <QValidator>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

namespace zeb {

// A record text (raw bytes) as the boxes show it, undefined bytes as their stand-ins.
QString RawToQString(std::string_view raw);
// A box's text as record bytes, stand-ins as the bytes they stand for.
std::string QStringToRaw(const QString& text);
// True when every character of a box's text has a byte in the current code page (stand-ins included).
bool FitsBoxText(const QString& text);

// The text of a multi-line box, lines separated by line feeds; unlike toPlainText it keeps a no-break
// space as it is.
QString PlainTextOf(const QPlainTextEdit& box);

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
// without a byte is undone. A text shown by ShowRawLines is kept as shown whatever it holds.
void RefuseUnfitText(QPlainTextEdit& box);

// A control character that has no place in a record text. The C1 controls that stand for a byte the code
// page leaves undefined are no such character: they are how a stored byte of that kind is shown, and they
// go back as the same byte.
bool IsStrayControl(QChar c);

// Shows raw in a line edit, control characters left out; while the box keeps that text, RawTextOf gives
// back raw.
void ShowRawText(QLineEdit& box, std::string_view raw);
// Shows the text of shown; while the box keeps that text, RawTextOf gives back stored (the whole field,
// blanks the box does not show included).
void ShowRawText(QLineEdit& box, std::string_view shown, std::string_view stored);
// The stored bytes while the box shows what ShowRawText put there; else its text, control characters left
// out, in the code page.
std::string RawTextOf(const QLineEdit& box);

// Shows text in a multi-line box and remembers the stored lines behind it.
void ShowRawLines(QPlainTextEdit& box, const QString& text, const std::vector<std::string>& stored);
// The lines given to ShowRawLines while the box still shows its text; nullopt once it was edited.
std::optional<std::vector<std::string>> UntouchedRawLines(const QPlainTextEdit& box);

}  // namespace zeb
