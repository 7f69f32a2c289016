// The loader's short ways must give what the long way gives: a current-format file is read straight into the
// open installation after a size check, and a page-aligned buffer holds the file image.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "configfile/ConfigFile.h"
#include "configfile/CurrentSections.h"
#include "configfile/SafeFile.h"
#include "model/ModelSetup.h"
#include "model/Prompter.h"
#include "model/RecordCodec.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "tests/support/ConfigFixtures.h"

namespace zeb {
namespace {

using testing::InstallationDifference;
using testing::MakeRichInstallation;
using testing::ScratchFolder;
using testing::TestAppState;
using testing::WriteFileBytes;

using Bytes = std::vector<std::uint8_t>;

// The installation a load of a current-format file gives, worked out one step after the other on an
// installation as the program starts with it (nothing of the open installation passes into the loaded one):
// the reset, the header's model, every record of the body, the language check and the model once more.
std::unique_ptr<Installation> LoadedStepByStep(const Bytes& file, const AppStateRec& app) {
    auto inst = std::make_unique<Installation>();
    ResetInstallation(*inst, app);
    SetModel(*inst, file[4]);
    ByteReader in(file);
    in.Skip(5);
    ForEachCurrentSection(*inst, file[3] == 64, [&](const char*, auto records) {
        for (auto& r : records) Decode(in, r);
    });
    EXPECT_TRUE(in.Ok());
    if (!IsValidLanguageOffset(inst->SystemSettings.LanguageOffset)) inst->SystemSettings.LanguageOffset = 0;
    SetModel(*inst, inst->CentralModel);
    return inst;
}

// A version-63 file is a version-64 file without the rooms (15 records of 32 bytes before the trailer).
Bytes AsVersion63(Bytes v64) {
    v64[3] = 63;
    v64.erase(v64.end() - 3 - 15 * 32, v64.end() - 3);
    return v64;
}

TEST(LoadSteps, ACurrentFormatFileGivesWhatEveryStepInTurnGives) {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    // The reset defaults follow the settings file's baud rate and language (an unknown language leaves the
    // program language as it was).
    std::vector<AppStateRec> apps(3, TestAppState());
    apps[1].IniLanguage = 10000;
    apps[1].IniBaudRate = 19200;
    apps[2].IniLanguage = 15000;
    // Each open installation is full beyond every model's capacities, so that anything a step leaves behind
    // or clears too much shows.
    std::vector<std::unique_ptr<Installation>> opens;
    for (std::uint8_t m = 0; m < 5; ++m) opens.push_back(std::make_unique<Installation>(MakeRichInstallation(m)));
    for (std::uint8_t fileModel : {0, 1, 2, 3, 4, 7}) {
        Bytes v64 = EncodeInstallationFile(MakeRichInstallation(fileModel == 7 ? 3 : fileModel));
        v64[4] = fileModel;  // a model above 4 is read as model 3
        for (const Bytes& file : {v64, AsVersion63(v64)}) {
            for (std::size_t i = 0; i < opens.size(); ++i) {
                const auto& open = opens[i];
                AppStateRec app = apps[i % apps.size()];
                const auto expected = LoadedStepByStep(file, app);
                auto loaded = std::make_unique<Installation>(*open);
                ASSERT_EQ(LoadInstallationBytes(file, *loaded, app), LoadStatus::Loaded);
                EXPECT_EQ(InstallationDifference(*loaded, *expected), "")
                    << "file model " << int(fileModel) << ", version " << int(file[3]) << ", open model "
                    << int(open->CentralModel) << ", language " << app.IniLanguage;
            }
        }
    }
    SetLanguageOffset(0);
}

TEST(LoadSteps, PageBufferStartsOnAPageAndKeepsItsBytesWhenItGrows) {
    PageBuffer buffer;
    EXPECT_EQ(buffer.size(), 0u);
    buffer.resize(10);
    for (std::uint8_t i = 0; i < 10; ++i) buffer.data()[i] = i;
    buffer.resize(200000);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % 4096, 0u);
    EXPECT_EQ(buffer.size(), 200000u);
    for (std::uint8_t i = 0; i < 10; ++i) EXPECT_EQ(buffer.data()[i], i);
    buffer.resize(3);
    const std::span<const std::uint8_t> view = buffer;
    EXPECT_EQ(view.size(), 3u);
    EXPECT_EQ(view[2], 2);
}

TEST(LoadSteps, APageBufferReadsAFileAsAVectorDoes) {
    ScratchFolder folder("loadsteps");
    const std::string path = folder.Path("f.voz");
    Bytes content(5000);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * 7);
    WriteFileBytes(path, content);
    for (std::size_t limit : {std::size_t{10}, std::size_t{5000}, std::size_t{9000}}) {
        Bytes vector;
        PageBuffer page;
        const FileReadResult a = ReadFilePrefix(path, limit, vector);
        const FileReadResult b = ReadFilePrefix(path, limit, page);
        EXPECT_EQ(a.Status, ReadStatus::Ok);
        EXPECT_EQ(b.Status, ReadStatus::Ok);
        EXPECT_EQ(a.FileSize, b.FileSize);
        const std::span<const std::uint8_t> read = page;
        EXPECT_EQ(Bytes(read.begin(), read.end()), vector) << limit;
    }
    PageBuffer page;
    page.resize(100);
    EXPECT_EQ(ReadFilePrefix(folder.Path("none.voz"), 10, page).Status, ReadStatus::NoSuchFile);
    EXPECT_EQ(page.size(), 0u);
    EXPECT_EQ(ReadFilePrefix(folder.Path(""), 10, page).Status, ReadStatus::NotRegularFile);
}

}  // namespace
}  // namespace zeb
