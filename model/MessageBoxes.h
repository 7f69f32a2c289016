#pragma once
// The standard message boxes that many windows of both programs show, always with the same text,
// buttons, default button, icon and title. Texts come from the string table in the current language;
// the titles are fixed. Two-part texts are joined with a line feed followed by a carriage return.
// Each box is shown through CurrentPrompter().

#include <string>
#include <string_view>

#include "model/Prompter.h"

namespace zeb {

// Titles of the boxes (the same in every language). Only AskSaveChanges uses the singular one.
inline constexpr const char* BoxTitle = "MORVANIX Domotic systems";
inline constexpr const char* SaveBoxTitle = "MORVANIX Domotic system";

// The separator between the two parts of a two-part box text.
inline constexpr const char* BoxLineBreak = "\n\r";

// "Data will be lost! / Continue?" Yes/No, No by default. Returns Yes or No.
BoxAnswer AskDataLost();
// "File <configFileName> is changed! / Save now?" Yes/No/Cancel, Yes by default.
BoxAnswer AskSaveChanges(std::string_view configFileName);
void MsgWrongVersion();
void MsgOldVersion();
// Shown only by the configuration program: when programName does not begin with "BRINDEL" it returns
// at once without a box. OK and Cancel both just close the box; the caller converts the file anyway.
void MsgFileConverted(std::string_view programName);
void MsgNoConfigFile();
void MsgSelectItem();
void MsgEnterName();
void MsgSelectOtherPort();

// The requests the operations above show (for callers that want to inspect or reuse them).
BoxRequest AskDataLostRequest();
BoxRequest AskSaveChangesRequest(std::string_view configFileName);
BoxRequest MsgWrongVersionRequest();
BoxRequest MsgOldVersionRequest();
BoxRequest MsgFileConvertedRequest();
BoxRequest MsgNoConfigFileRequest();
BoxRequest MsgSelectItemRequest();
BoxRequest MsgEnterNameRequest();
BoxRequest MsgSelectOtherPortRequest();

}  // namespace zeb
