// voztool clock FILE.clk: the file's flag and model, then one line per clock line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ConfigFixtures.h"

#ifdef VOZTOOL_PATH

#include <sys/wait.h>

namespace {

// status holds the exit code, or -1 when the pipe could not be opened or the process did not end
// by a normal exit. out holds standard output alone.
struct ToolRun {
    int status;
    std::string out;
};

// The shell splits args, so a path passed here must not contain spaces.
ToolRun Voztool(const std::string& args) {
    const std::string command = std::string(VOZTOOL_PATH) + " " + args + " 2>/dev/null";
    FILE* p = ::popen(command.c_str(), "r");
    ToolRun r{-1, {}};
    if (!p) return r;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // pclose waits for the process and returns a wait status, not an exit code, hence the macros.
    const int status = ::pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The newline ending the output adds no empty entry, so the count equals the printed lines.
std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

TEST(VoztoolClockTest, PrintsEveryLineOfAHandBuiltFile) {
    zeb::testing::ScratchFolder folder("voztoolclock");
    // 1308 = 5 header bytes + 100 lines of 13 bytes + 3 closing bytes, which therefore start at
    // 1305.
    std::vector<std::uint8_t> f(1308, 0);
    f[0] = 'Z', f[1] = 'E', f[2] = 'B', f[3] = 1, f[4] = 4;
    // Line 2 at offset 5 + 26 = 31: 21:05 on 9.11.25, Weekend, every 3 hours, dimmer 12 at 3, Next 254, Head 6.
    const std::uint8_t line2[13] = {5, 21, 9, 11, 25, 2, 2, 3, 2, 12, 3, 254, 6};
    std::copy(line2, line2 + 13, f.begin() + 31);
    f[1305] = 'Z', f[1306] = 'E', f[1307] = 'B';
    const std::string path = folder.Path("t.clk");
    zeb::testing::WriteFileBytes(path, f);

    const ToolRun r = Voztool("clock " + path);
    ASSERT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    // One heading plus all 100 stored lines, although model 4 uses 50. Clock line n is at lines[n
    // + 1].
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0], "flag 1 model 4 lines 50");
    EXPECT_EQ(lines[3], "2 21:05 09.11.25 table 2 repeat 2 x3 kind 2 number 12 level 3 next 254 head 6");
    EXPECT_EQ(lines[100], "99 00:00 00.00.00 table 0 repeat 0 x0 kind 0 number 0 level 0 next 0 head 0");

    // One wrong closing byte must fail the run before anything is printed.
    f[1307] = 0;
    zeb::testing::WriteFileBytes(path, f);
    const ToolRun bad = Voztool("clock " + path);
    EXPECT_NE(bad.status, 0);
    EXPECT_EQ(bad.out, "");
}

#endif
