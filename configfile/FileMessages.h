#pragma once
// The boxes the configuration-file reader and writer show, built in one place so that every caller
// shows the same text, buttons, icon and title.

#include <string>

#include "model/Prompter.h"

namespace zeb {

inline constexpr const char* FileBoxTitle = "MORVANIX Domotic systems";

BoxRequest NoConfigFileBox();    // text 904, OK, critical
BoxRequest OldVersionBox();      // text 903, OK, critical
BoxRequest WrongVersionBox();    // text 937, OK, critical
BoxRequest FileConvertedBox();   // texts 957 and 958, OK and Cancel, OK default, exclamation
BoxRequest ConvertOnSaveBox();   // texts 957 and 958, OK and Cancel, Cancel default, exclamation
// The reader's own warnings: a fixed English text, OK only, the application's title (its program name).
BoxRequest ReaderWarningBox(const std::string& title, const char* text);

}  // namespace zeb
