#pragma once
// The boxes the configuration-file reader and writer show, built in one place so that every caller
// shows the same text, buttons, icon and title.

#include <string>

#include "model/Prompter.h"

namespace zeb {

// The standard file boxes (model/MessageBoxes.h).
BoxRequest NoConfigFileBox();    // text 904
BoxRequest OldVersionBox();      // text 903
BoxRequest WrongVersionBox();    // text 937
BoxRequest FileConvertedBox();   // texts 957 and 958, OK and Cancel, OK by default
// The question before an older file is overwritten in the current format: texts 957 and 958, OK and
// Cancel with Cancel by default, exclamation icon.
BoxRequest ConvertOnSaveBox();
// The reader's own warnings: a fixed English text, OK only, the application's title (its program name).
BoxRequest ReaderWarningBox(const std::string& title, const char* text);
// A save that could not write its file: "The <what> could not be written to <file>: <error>. The file is left
// as it was." (without ": <error>" when there is no error text), critical icon, OK only. Both programs say
// it in these words; the file is named as given.
BoxRequest SaveFailedBox(const std::string& what, const std::string& file, const std::string& errorText);

}  // namespace zeb
