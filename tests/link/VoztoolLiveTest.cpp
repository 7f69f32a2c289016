// voztool live against the simulated unit on a pseudo-terminal. The command exists only in builds with
// the serial port (Qt); elsewhere the test is skipped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/PtyPeer.h"
#include "tests/support/SimLive.h"
#include "tests/support/ToolRunner.h"

#ifdef VOZTOOL_PATH

namespace zeb {
namespace {

using testing::Lines;

// The output and the error text together.
std::string RunVoztool(const std::string& args, int* status = nullptr) {
    testing::ToolRun r = testing::RunTool(VOZTOOL_PATH, args, "2>&1");
    if (status) *status = r.status;
    return r.out;
}

TEST(VoztoolLive, PrintsEveryEventOfThePoll) {
    if (RunVoztool("").find("voztool live") == std::string::npos) GTEST_SKIP() << "built without the serial port";
    sim::SimLive unit;
    unit.States[1][1] = 1;
    unit.States[1][2] = 7;
    sim::PtyPeer peer(unit);
    ASSERT_TRUE(peer.Start());
    // Probe at once, relay 0 two seconds later, then one relay every 250 ms.
    int status = -1;
    const auto lines = Lines(RunVoztool("live " + peer.SlavePath() + " 3 2", &status));
    EXPECT_EQ(status, 0);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"Relay 1 1", "Relay 0 0", "Relay 1 1", "Relay 2 1"}));

    int badStatus = -1;
    RunVoztool("live /nonexistent/tty-live 1", &badStatus);
    EXPECT_NE(badStatus, 0);
    RunVoztool("live " + peer.SlavePath() + " soon", &badStatus);
    EXPECT_EQ(badStatus, 2);
}

}  // namespace
}  // namespace zeb

#endif
