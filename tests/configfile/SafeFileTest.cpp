/*
 * Runs WriteFileAtomically and ReadFilePrefix against real files, with a scratch directory made
 * before each test and deleted after it. Errors that a healthy disk will not give are injected by
 * passing a SaveFileOps subclass to the write. The write tests read the target back and mostly
 * count directory entries as well, since a save must replace the whole file or leave the old one,
 * with no temporary file in either case. ConfigFileHandle() is expected to be 0 again after failed
 * saves and after reads.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "configfile/SafeFile.h"
#include "tests/support/FailingSaveOps.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing::FullDiskOps;

// A file that cannot be opened gives an empty vector, so comparing with non-empty bytes also
// proves that the file exists.
std::vector<std::uint8_t> Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Spit(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's directory.
        dir = fs::temp_directory_path() /
              ("zeb-safefile-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Counts direct entries only: a link or a subdirectory is one entry, whatever is behind it.
    std::size_t EntriesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    fs::path dir;
};

// Fails the way the POSIX call does, with -1 and errno set; the other operations keep their base
// behaviour, so the failure comes from the flush alone.
class FailingSyncOps : public SaveFileOps {
public:
    int Sync(int) override {
        errno = EIO;
        return -1;
    }
};

class FailingRenameOps : public SaveFileOps {
public:
    int Rename(const std::string&, const std::string&) override {
        errno = EXDEV;
        return -1;
    }
};

TEST_F(TempDir, WriteReplacesALongerFileWithoutTrailingBytes) {
    const auto target = dir / "a.voz";
    // With 1000 old bytes and 3 new ones, overwriting in place without truncating would leave 997
    // bytes of 0xAA behind.
    Spit(target, std::vector<std::uint8_t>(1000, 0xAA));
    const std::vector<std::uint8_t> fresh{1, 2, 3};
    const auto r = WriteFileAtomically(target.string(), fresh);
    ASSERT_TRUE(r.Ok) << r.ErrorText;
    EXPECT_EQ(Slurp(target), fresh);
    EXPECT_EQ(EntriesInDir(), 1u);  // no temporary file left behind
}

TEST_F(TempDir, WriteKeepsThePermissionsOfTheReplacedFile) {
    const auto target = dir / "a.voz";
    Spit(target, {9});
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(target.string(), {1}).Ok);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries. 0640 differs from the usual
    // defaults 0644 and 0600, so a new file that did not take over the old mode would show.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(TempDir, AFailedWriteLeavesThePreviousFileByteIdentical) {
    const auto target = dir / "a.voz";
    std::vector<std::uint8_t> old(5000);
    // The cast wraps modulo 256 (i = 37 gives 259, stored as 3), so the pattern repeats only every
    // 256 bytes and shifted content would not compare equal.
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<std::uint8_t> fresh(8000, 0x55);

    struct Case {
        const char* what;
        SaveFileOps* ops;
    };
    // The limits are measured against the 8000 bytes of fresh: none, half, and all but the last.
    FullDiskOps nothingFits(0), halfFits(4000), allButOne(7999);
    FailingSyncOps badSync;
    FailingRenameOps badRename;
    for (const Case& c : {Case{"disk full at once", &nothingFits}, Case{"disk full half-way", &halfFits},
                          Case{"disk full at the last byte", &allButOne}, Case{"flush fails", &badSync},
                          Case{"rename fails", &badRename}}) {
        // Restored for each case, so damage done by one failure cannot carry over into the next.
        Spit(target, old);
        const auto r = WriteFileAtomically(target.string(), fresh, c.ops);
        EXPECT_FALSE(r.Ok) << c.what;
        EXPECT_FALSE(r.ErrorText.empty()) << c.what;
        EXPECT_EQ(Slurp(target), old) << c.what;
        EXPECT_EQ(EntriesInDir(), 1u) << c.what;
        EXPECT_EQ(ConfigFileHandle(), 0) << c.what;
    }
}

// Saving under a link's name replaces the file the link points at and keeps the link.
TEST_F(TempDir, WriteThroughALinkReplacesItsTarget) {
    fs::create_directories(dir / "real");
    const auto real = dir / "real" / "a.voz";
    Spit(real, std::vector<std::uint8_t>(100, 1));
    fs::create_symlink(real, dir / "link.voz");
    const std::vector<std::uint8_t> fresh(40, 2);
    ASSERT_TRUE(WriteFileAtomically((dir / "link.voz").string(), fresh).Ok);
    EXPECT_TRUE(fs::is_symlink(dir / "link.voz"));
    EXPECT_EQ(Slurp(real), fresh);
    // The two entries are the link and the folder "real"; with the count below, a temporary file
    // left in either directory would be noticed.
    EXPECT_EQ(EntriesInDir(), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);
}

// A dangling link: the file it names is made (also through a relative link and a chain of two links), the
// links stay; a loop of links is refused with nothing written.
TEST_F(TempDir, WriteThroughADanglingLinkMakesItsTarget) {
    fs::create_directories(dir / "real");
    // A relative link is resolved from the directory that holds it, not from the working directory
    // of the test.
    fs::create_symlink("real/a.voz", dir / "link.voz");
    fs::create_symlink(dir / "link.voz", dir / "link2.voz");
    const std::vector<std::uint8_t> fresh(40, 2);
    ASSERT_TRUE(WriteFileAtomically((dir / "link2.voz").string(), fresh).Ok);
    EXPECT_TRUE(fs::is_symlink(dir / "link.voz"));
    EXPECT_TRUE(fs::is_symlink(dir / "link2.voz"));
    EXPECT_EQ(Slurp(dir / "real" / "a.voz"), fresh);

    fs::create_symlink("loop2.voz", dir / "loop1.voz");
    fs::create_symlink("loop1.voz", dir / "loop2.voz");
    const FileWriteResult r = WriteFileAtomically((dir / "loop1.voz").string(), fresh);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.ErrorText.empty());
    EXPECT_TRUE(fs::is_symlink(dir / "loop1.voz"));
}

// A file without write permission is not replaced (the superuser may write any file, so only others see it).
TEST_F(TempDir, WriteRefusesAReadOnlyFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write a read-only file";
    const auto target = dir / "a.voz";
    const std::vector<std::uint8_t> old(30, 3);
    Spit(target, old);
    // The directory stays writable, and a rename needs only that, so the file's own permission has
    // to be respected separately for the save to be refused.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto r = WriteFileAtomically(target.string(), {9, 9});
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.ErrorText.empty());
    EXPECT_EQ(Slurp(target), old);
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(TempDir, WriteRefusesAFolderOrAMissingFolder) {
    EXPECT_FALSE(WriteFileAtomically(dir.string(), {1}).Ok);
    const auto r = WriteFileAtomically((dir / "missing" / "a.voz").string(), {1});
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.ErrorText.empty());
}

TEST_F(TempDir, ReadTellsWhyItFailedAndStopsAtTheLimit) {
    // Starts non-empty so that the check below shows a failed read clearing the caller's vector.
    std::vector<std::uint8_t> bytes{7, 7};
    EXPECT_EQ(ReadFilePrefix((dir / "none.voz").string(), 10, bytes).Status, ReadStatus::NoSuchFile);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(ReadFilePrefix("", 10, bytes).Status, ReadStatus::NoSuchFile);
    EXPECT_EQ(ReadFilePrefix(dir.string(), 10, bytes).Status, ReadStatus::NotRegularFile);

    const auto f = dir / "f";
    Spit(f, {1, 2, 3, 4, 5});
    // Reaching the limit is still Ok: 3 of the 5 bytes arrive, while FileSize reports the full 5,
    // which tells the caller that the content was cut.
    auto r = ReadFilePrefix(f.string(), 3, bytes);
    EXPECT_EQ(r.Status, ReadStatus::Ok);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(r.FileSize, 5u);
    // The vector still holds 3 bytes here; a size of 5 and not 8 shows that a read replaces the
    // content instead of appending.
    r = ReadFilePrefix(f.string(), 100, bytes);
    EXPECT_EQ(bytes.size(), 5u);
    EXPECT_EQ(ConfigFileHandle(), 0);
}

}  // namespace
}  // namespace zeb
