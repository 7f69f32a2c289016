#include "configfile/ConfigFile.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "configfile/BodyReaders.h"
#include "configfile/CurrentSections.h"
#include "configfile/FileMessages.h"
#include "configfile/ModelSteps.h"
#include "model/RecordCodec.h"
#include "model/Strings.h"

namespace zeb {

namespace {

// No supported file is longer than a version-64 file of the largest model; whatever follows is never read.
constexpr std::size_t LargestFileSize = 153549;

bool HasMagicAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return at <= bytes.size() && bytes.size() - at >= 3 && std::memcmp(bytes.data() + at, FileMagic, 3) == 0;
}

void Show(const BoxRequest& box) { CurrentPrompter().Show(box); }

// Versions 10 and 11 store the model as its ASCII digit.
std::uint8_t ModelFromHeader(std::uint8_t version, std::uint8_t modelByte) {
    if (version == 10 || version == 11) return static_cast<std::uint8_t>(modelByte - '0');
    return modelByte;
}

// An installation as the program starts with it. A load starts from this rather than from the open
// installation: the reset leaves some fields alone (the security-zone names among them) and older versions
// do not hold them, so they would otherwise pass from the open installation into the loaded one.
const Installation& ProgramStartInstallation() {
    static const Installation fresh{};
    return fresh;
}

// Runs the checks and the reader on a working copy. On success the copy is returned in `out`.
LoadStatus ReadIntoCopy(std::span<const std::uint8_t> bytes, const AppStateRec& app, Installation& out,
                        std::vector<BoxRequest>& notices) {
    if (!HasMagicAt(bytes, 0) || bytes.size() < 4) return LoadStatus::NotConfigFile;
    const std::uint8_t version = bytes[3];
    if (version < 10) return LoadStatus::OldVersion;
    const BodyReader reader = BodyReaderFor(version);
    if (!reader) return LoadStatus::WrongVersion;
    if (bytes.size() < 5) return LoadStatus::NotConfigFile;

    out = ProgramStartInstallation();
    ResetForLoad(out, app);
    ApplyModel(out, ModelFromHeader(version, bytes[4]));

    ByteReader in(bytes);
    in.Skip(5);
    BodyReadContext context{in, out, app, {}};
    reader(context);
    // Every version must be complete; from version 24 on the trailer must follow the body directly.
    if (!in.Ok()) return LoadStatus::NotConfigFile;
    if (version >= 24 && !HasMagicAt(bytes, in.Position())) return LoadStatus::NotConfigFile;

    const auto offset = out.SystemSettings.LanguageOffset;
    if (!IsValidLanguageOffset(offset)) out.SystemSettings.LanguageOffset = 0;
    ApplyModel(out, out.CentralModel);

    if (version != CurrentFileVersion && app.ProgramName.rfind("BRINDEL", 0) == 0)
        notices.push_back(FileConvertedBox());
    for (auto& n : context.Notices) notices.push_back(std::move(n));
    return LoadStatus::Loaded;
}

// The working copy a load fills, kept between loads so that a load does not fault in fresh memory each time.
Installation& WorkingCopy() {
    thread_local std::unique_ptr<Installation> copy = std::make_unique<Installation>();
    return *copy;
}

LoadStatus Load(std::span<const std::uint8_t> bytes, Installation& inst, AppStateRec& app) {
    Installation* copy = &WorkingCopy();
    std::vector<BoxRequest> notices;
    // The reset of the working copy selects the settings file's language for the texts the readers use;
    // a refused file leaves the program in the language it had.
    const int language = LanguageOffset();
    const LoadStatus status = ReadIntoCopy(bytes, app, *copy, notices);
    if (status != LoadStatus::Loaded) SetLanguageOffset(language);
    switch (status) {
        case LoadStatus::Loaded:
            // The working copy is handed over before any box runs its own event loop.
            inst = *copy;
            app.FileVersion = bytes[3];
            for (const auto& n : notices) Show(n);
            break;
        case LoadStatus::NotConfigFile: Show(NoConfigFileBox()); break;
        case LoadStatus::OldVersion: Show(OldVersionBox()); break;
        case LoadStatus::WrongVersion: Show(WrongVersionBox()); break;
        case LoadStatus::NoFile: break;
    }
    return status;
}

}  // namespace

bool IsSupportedFileVersion(int version) { return version >= 0 && version <= 255 && BodyReaderFor(version); }

LoadStatus LoadInstallationBytes(std::span<const std::uint8_t> bytes, Installation& inst, AppStateRec& app) {
    return Load(bytes, inst, app);
}

LoadStatus LoadInstallationFile(Installation& inst, AppStateRec& app, const FileHooks& hooks) {
    thread_local std::vector<std::uint8_t> buffer;
    const FileReadResult file = ReadFilePrefix(app.ConfigFileName, LargestFileSize, buffer);
    if (file.Status == ReadStatus::NoSuchFile) {
        app.ConfigFileName.clear();
        return LoadStatus::NoFile;
    }
    // A folder or an unreadable file is no configuration file.
    const LoadStatus status = file.Status == ReadStatus::Ok ? Load(buffer, inst, app) : Load({}, inst, app);
    if (status != LoadStatus::Loaded) app.ConfigFileName.clear();
    if (hooks.DrawScreenInfo) hooks.DrawScreenInfo();
    return status;
}

std::vector<std::uint8_t> EncodeInstallationFile(const Installation& inst) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(LargestFileSize);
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
