/*
 * Builds message boxes as plain request values and shows none of them; the caller hands the result
 * to the prompter. The standard file boxes are passed on from the shared message functions. The
 * convert question, the reader warnings and the save failure go through one local helper, which
 * fills in the common title.
 */
#include "configfile/FileMessages.h"

#include "model/MessageBoxes.h"
#include "model/Strings.h"

namespace zeb {

namespace {

BoxRequest Box(std::string text, BoxButtons buttons, BoxIcon icon, int defaultButton) {
    BoxRequest r;
    r.Title = BoxTitle;
    r.Text = std::move(text);
    r.Buttons = buttons;
    r.Icon = icon;
    r.DefaultButton = defaultButton;
    return r;
}

// Two-part texts are joined by a line feed followed by a carriage return.
std::string TwoPart(int first, int second) { return GetText(first) + BoxLineBreak + GetText(second); }

}  // namespace

BoxRequest NoConfigFileBox() { return MsgNoConfigFileRequest(); }
BoxRequest OldVersionBox() { return MsgOldVersionRequest(); }
BoxRequest WrongVersionBox() { return MsgWrongVersionRequest(); }
BoxRequest FileConvertedBox() { return MsgFileConvertedRequest(); }
// Button 2 is Cancel, and the save goes ahead only on OK.
BoxRequest ConvertOnSaveBox() { return Box(TwoPart(957, 958), BoxButtons::OkCancel, BoxIcon::Warning, 2); }
BoxRequest ReaderWarningBox(const std::string& title, const char* text) {
    BoxRequest r = Box(text, BoxButtons::Ok, BoxIcon::None, 1);
    // Box has already set the common title, so this must come after it.
    r.Title = title;
    return r;
}
BoxRequest SaveFailedBox(const std::string& what, const std::string& file, const std::string& errorText) {
    const std::string why = errorText.empty() ? std::string() : ": " + errorText;
    return Box("The " + what + " could not be written to " + file + why + ". The file is left as it was.",
               BoxButtons::Ok, BoxIcon::Critical, 1);
}

}  // namespace zeb
