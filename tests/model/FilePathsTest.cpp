// The working folder that follows a chosen file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "model/FilePaths.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder that is the working folder for the test, and the working folder back afterwards.
struct Folder {
    Folder() {
        root = fs::temp_directory_path() / ("zeb-follow-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "a" / "sub");
        fs::create_directories(root / "b");
        root = fs::canonical(root);
        fs::current_path(root / "a");
    }
    ~Folder() {
        std::error_code ec;
        fs::current_path(before, ec);
        fs::remove_all(root, ec);
    }
    fs::path before = fs::current_path();
    fs::path root;
};

}  // namespace

TEST(FollowChosenFile, TheWorkingFolderBecomesTheChosenFilesFolder) {
    struct Row {
        const char* what;
        std::string chosen;     // relative names are taken from folder a
        std::string returned;   // relative to the root
        std::string folder;     // the working folder afterwards, relative to the root
    };
    const Row rows[] = {
        {"absolute, other folder", "@/b/house.voz", "b/house.voz", "b"},
        {"relative, a folder below", "sub/house.voz", "a/sub/house.voz", "a/sub"},
        {"relative, no folder", "house.voz", "a/house.voz", "a"},
        {"relative, through ..", "../b/house.voz", "b/house.voz", "b"},
        {"a folder that does not exist", "@/none/house.voz", "none/house.voz", "a"},
    };
    for (const Row& row : rows) {
        Folder f;
        std::string chosen = row.chosen;
        if (chosen.rfind('@', 0) == 0) chosen = f.root.string() + chosen.substr(1);
        EXPECT_EQ(zeb::FollowChosenFile(chosen), (f.root / row.returned).string()) << row.what;
        EXPECT_EQ(fs::current_path(), f.root / row.folder) << row.what;
    }
    Folder f;
    EXPECT_EQ(zeb::FollowChosenFile(""), "");
    EXPECT_EQ(fs::current_path(), f.root / "a");
}
