// The writer of the configuration file: the current format only. Kept apart from the readers so that a
// program that only reads configuration files (the clock tool) does not carry it.
#include "configfile/ConfigFile.h"

#include "configfile/CurrentSections.h"
#include "configfile/FileMessages.h"
#include "model/Prompter.h"
#include "model/RecordCodec.h"

namespace zeb {

std::vector<std::uint8_t> EncodeInstallationFile(const Installation& inst) {
    std::vector<std::uint8_t> bytes;
    ByteWriter out(bytes);
    out.Chars(std::string_view(FileMagic, 3));
    out.U8(CurrentFileVersion);
    out.U8(inst.CentralModel);
    ForEachCurrentSection(inst, true, [&](const char*, auto records) {
        for (const auto& r : records) Encode(out, r);
    });
    out.Chars(std::string_view(FileMagic, 3));
    return bytes;
}

SaveResult SaveInstallationFile(const Installation& inst, AppStateRec& app, SaveFileOps* ops) {
    SaveResult result;
    if (app.FileVersion != CurrentFileVersion && CurrentPrompter().Show(ConvertOnSaveBox()) != BoxAnswer::Ok) {
        result.Status = SaveStatus::Cancelled;
        return result;
    }
    const FileWriteResult written = WriteFileAtomically(app.ConfigFileName, EncodeInstallationFile(inst), ops);
    if (!written.Ok) {
        result.ErrorText = written.ErrorText;
        return result;
    }
    app.FileVersion = CurrentFileVersion;
    result.Status = SaveStatus::Saved;
    return result;
}

}  // namespace zeb
