/*
 * Each box is built by a request function that only fills in a BoxRequest, and shown by a matching
 * function that passes it to the current prompter. Texts are fetched when the request is built, so
 * a request that is kept does not follow a later change of language.
 */
#include "model/MessageBoxes.h"

#include "model/Strings.h"

namespace zeb {

namespace {

// Common form of the one-button error boxes; the final 1 is the default button, counted from 1.
BoxRequest Critical(int textId) {
    return BoxRequest{BoxTitle, GetText(textId), BoxButtons::Ok, BoxIcon::Critical, 1};
}

}  // namespace

BoxRequest AskDataLostRequest() {
    // Default button 2 is No, so a hasty Enter does not discard data.
    return BoxRequest{BoxTitle, GetText(901) + BoxLineBreak + GetText(902), BoxButtons::YesNo, BoxIcon::Warning, 2};
}

BoxRequest AskSaveChangesRequest(std::string_view configFileName) {
    // The file name stands between two string-table parts, with the blanks added here.
    std::string text = GetText(600);
    text += ' ';
    text += configFileName;
    text += ' ';
    text += GetText(907);
    text += BoxLineBreak;
    text += GetText(908);
    return BoxRequest{SaveBoxTitle, text, BoxButtons::YesNoCancel, BoxIcon::Question, 1};
}

BoxRequest MsgWrongVersionRequest() { return Critical(937); }
BoxRequest MsgOldVersionRequest() { return Critical(903); }

BoxRequest MsgFileConvertedRequest() {
    return BoxRequest{BoxTitle, GetText(957) + BoxLineBreak + GetText(958), BoxButtons::OkCancel, BoxIcon::Warning, 1};
}

BoxRequest MsgNoConfigFileRequest() { return Critical(904); }
BoxRequest MsgSelectItemRequest() { return Critical(905); }
BoxRequest MsgEnterNameRequest() { return Critical(906); }
BoxRequest MsgSelectOtherPortRequest() { return Critical(909); }

BoxAnswer AskDataLost() { return CurrentPrompter().Show(AskDataLostRequest()); }
BoxAnswer AskSaveChanges(std::string_view configFileName) {
    return CurrentPrompter().Show(AskSaveChangesRequest(configFileName));
}
void MsgWrongVersion() { CurrentPrompter().Show(MsgWrongVersionRequest()); }
void MsgOldVersion() { CurrentPrompter().Show(MsgOldVersionRequest()); }

void MsgFileConverted(std::string_view programName) {
    // A name shorter than seven characters is compared whole and simply does not match.
    if (programName.substr(0, 7) != "BRINDEL") return;
    CurrentPrompter().Show(MsgFileConvertedRequest());
}

void MsgNoConfigFile() { CurrentPrompter().Show(MsgNoConfigFileRequest()); }
void MsgSelectItem() { CurrentPrompter().Show(MsgSelectItemRequest()); }
void MsgEnterName() { CurrentPrompter().Show(MsgEnterNameRequest()); }
void MsgSelectOtherPort() { CurrentPrompter().Show(MsgSelectOtherPortRequest()); }

}  // namespace zeb
