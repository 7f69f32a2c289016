#include "configfile/ConfigFile.h"

#include <algorithm>
#include <cassert>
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

bool IsCurrentFormat(std::uint8_t version) { return version == 63 || version == 64; }

// Versions 10 and 11 store the model as its ASCII digit.
std::uint8_t ModelFromHeader(std::uint8_t version, std::uint8_t modelByte) {
    if (version == 10 || version == 11) return static_cast<std::uint8_t>(modelByte - '0');
    return modelByte;
}

// The checks on the first bytes: magic, a version that is read, and the model byte. On success `reader` is
// the body reader of the file's version.
LoadStatus CheckHeader(std::span<const std::uint8_t> bytes, BodyReader& reader) {
    if (!HasMagicAt(bytes, 0) || bytes.size() < 4) return LoadStatus::NotConfigFile;
    const std::uint8_t version = bytes[3];
    if (version < 10) return LoadStatus::OldVersion;
    reader = BodyReaderFor(version);
    if (!reader) return LoadStatus::WrongVersion;
    if (bytes.size() < 5) return LoadStatus::NotConfigFile;
    return LoadStatus::Loaded;
}

// The load steps on `out`, which holds a reset program-start installation: the file's model, the body, the
// language check and the model again. False when the body is incomplete or, from version 24 on, not followed
// directly by the trailer; `out` is then half-filled and must be thrown away.
bool ReadFile(std::span<const std::uint8_t> bytes, BodyReader reader, const AppStateRec& app, Installation& out,
              std::vector<BoxRequest>& notices) {
    const std::uint8_t version = bytes[3];
    const std::uint8_t model = ModelFromHeader(version, bytes[4]);
    // Before a current-format body only the model's capacities count: the built-in elements the model would
    // make all lie within the records the body holds, and the reset has already cleared everything beyond.
    if (IsCurrentFormat(version))
        SelectModelCapacities(out, model);
    else
        ApplyModel(out, model);

    ByteReader in(bytes);
    in.Skip(5);
    BodyReadContext context{in, out, app, {}};
    reader(context);
    if (!in.Ok()) return false;
    if (version >= 24 && !HasMagicAt(bytes, in.Position())) return false;

    const auto offset = out.SystemSettings.LanguageOffset;
    if (!IsValidLanguageOffset(offset)) out.SystemSettings.LanguageOffset = 0;
    ApplyModel(out, out.CentralModel);

    if (version != CurrentFileVersion && app.ProgramName.rfind("BRINDEL", 0) == 0)
        notices.push_back(FileConvertedBox());
    for (auto& n : context.Notices) notices.push_back(std::move(n));
    return true;
}

// The version read straight into the open installation once its size has been checked: 64, the one every
// save writes. Version 63 and the older ones are read into a working copy.
bool IsWholeCurrentFormat(std::uint8_t version) { return version == CurrentFileVersion; }

// An installation as the program starts with it. Every load starts from this (reset) rather than from the
// open installation: the reset leaves some fields alone (the security-zone names among them) and the older
// versions do not hold them, so they would otherwise pass from the open installation into the loaded one.
const Installation& ProgramStartInstallation() {
    static const Installation fresh{};
    return fresh;
}

// A file of the current format holds a fixed number of records for its model, so its completeness shows in
// its size and in the trailer at the end of the body, before any record is read. `shape` only lends the
// array sizes.
bool IsCompleteCurrentFile(std::span<const std::uint8_t> bytes, const Installation& shape) {
    const std::uint8_t version = bytes[3];
    std::size_t size = 5;
    ForEachCurrentSection(shape, LimitsOfModel(bytes[4]), version == 64, [&](const char*, auto records) {
        size += records.size() * RecordSize<typename decltype(records)::value_type>;
    });
    return HasMagicAt(bytes, size);
}

// A program-start installation after the reset: where every load begins. It depends only on the settings
// file's baud rate and language and on the program language the reset leaves (the room names are texts of
// it), so it is made once for these and then copied, which costs much less than the reset. Like the reset,
// it makes the settings file's language the program language.
const Installation& ResetStartInstallation(const AppStateRec& app) {
    struct Made {
        std::int32_t baudRate = 0;
        std::int32_t language = 0;
        int programLanguage = 0;
        std::unique_ptr<Installation> inst;
    };
    thread_local Made made;
    SetLanguageOffset(app.IniLanguage);
    const int programLanguage = LanguageOffset();
    if (!made.inst || made.baudRate != app.IniBaudRate || made.language != app.IniLanguage ||
        made.programLanguage != programLanguage) {
        auto inst = std::make_unique<Installation>(ProgramStartInstallation());
        ResetForLoad(*inst, app);
        made = Made{app.IniBaudRate, app.IniLanguage, programLanguage, std::move(inst)};
    }
    return *made.inst;
}

// The working copy an older format is read into, kept between loads so that a load does not fault in fresh
// memory each time.
Installation& WorkingCopy() {
    thread_local std::unique_ptr<Installation> copy = std::make_unique<Installation>();
    return *copy;
}

// Fills inst from the file image, or leaves it untouched when the image fails a check. A version-64 file has
// been checked whole by its size before it is read, so it is read straight into inst; any other version is
// read into a working copy that replaces inst only when it was read completely. (Copying the whole
// installation twice would cost more than reading the file.)
LoadStatus ReadChecked(std::span<const std::uint8_t> bytes, Installation& inst, const AppStateRec& app,
                       std::vector<BoxRequest>& notices) {
    BodyReader reader = nullptr;
    const LoadStatus header = CheckHeader(bytes, reader);
    if (header != LoadStatus::Loaded) return header;
    if (IsWholeCurrentFormat(bytes[3])) {
        if (!IsCompleteCurrentFile(bytes, inst)) return LoadStatus::NotConfigFile;
        inst = ResetStartInstallation(app);
        const bool read = ReadFile(bytes, reader, app, inst, notices);
        assert(read);  // the size check above leaves no way to fail
        (void)read;
        return LoadStatus::Loaded;
    }
    Installation& copy = WorkingCopy();
    copy = ResetStartInstallation(app);
    if (!ReadFile(bytes, reader, app, copy, notices)) return LoadStatus::NotConfigFile;
    inst = copy;
    return LoadStatus::Loaded;
}

LoadStatus Load(std::span<const std::uint8_t> bytes, Installation& inst, AppStateRec& app) {
    std::vector<BoxRequest> notices;
    // The reset start of a load selects the settings file's language for the texts the readers use;
    // a refused file leaves the program in the language it had.
    const int language = LanguageOffset();
    const LoadStatus status = ReadChecked(bytes, inst, app, notices);
    if (status != LoadStatus::Loaded) SetLanguageOffset(language);
    switch (status) {
        case LoadStatus::Loaded:
            // The installation is complete before any box runs its own event loop.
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
    thread_local PageBuffer buffer;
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

}  // namespace zeb
