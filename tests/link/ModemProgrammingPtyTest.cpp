// Programming the central unit's modem, over a pseudo-terminal with a simulated modem.

#include <gtest/gtest.h>

#include "link/PosixSerialLine.h"
#include "link/Transfer.h"
#include "model/MessageBoxes.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimModem.h"

namespace zeb {
namespace {

// Runs ProgramCentralModem over a pseudo-terminal against a SimModem and compares the lines the
// modem received, the result code and the message boxes. ModemPtyRig starts the peer, then builds
// the line on its slave path and the link on that line. The modem is declared before the peer that
// refers to it, so it is destroyed later. While the peer is running, tests look at the modem
// inside peer.With.
struct ModemPtyRig {
    explicit ModemPtyRig(sim::SimModemConfig cfg = {}) : modem(std::move(cfg)), peer(modem) {
        started = peer.Start();
        line = std::make_unique<PosixSerialLine>(peer.SlavePath(), 9600);
        link = std::make_unique<TransferLink>(*line, LinkSettings{});
    }
    sim::SimModem modem;
    sim::PtyPeer peer;
    bool started = false;
    std::unique_ptr<PosixSerialLine> line;
    std::unique_ptr<TransferLink> link;
    RecordingPrompter prompter;
    ScopedPrompter scoped{prompter};
};

TEST(ModemProgramming, CallBackSeriesLineByLine) {
    ModemPtyRig rig;
    ASSERT_TRUE(rig.started);
    EXPECT_EQ(rig.link->ProgramCentralModem(true, "  0123456  "), CommOk);
    EXPECT_FALSE(rig.line->IsOpen());
    rig.peer.With([&] {
        // The number has lost its outer spaces, and QUOBRAMP is the password of the default
        // LinkSettings, which the last test replaces.
        EXPECT_EQ(rig.modem.Lines,
                  (std::vector<std::string>{"AT*P0:QUOBRAMP:0123456", "ATS200=16", "AT&D0&K0K0S0=1%C0E0&W"}));
        // One "\n\r" opens the series and another closes each command, so an echo or a half-typed
        // line cannot run into the first one.
        EXPECT_EQ(rig.modem.Raw,
                  "\n\rAT*P0:QUOBRAMP:0123456\n\rATS200=16\n\rAT&D0&K0K0S0=1%C0E0&W\n\r");
    });
    ASSERT_EQ(rig.prompter.Boxes.size(), 1u);
    EXPECT_EQ(rig.prompter.Boxes[0].Text, "OK");
    EXPECT_EQ(rig.prompter.Boxes[0].Icon, BoxIcon::None);
    EXPECT_EQ(rig.prompter.Boxes[0].Title, "MORVANIX Domotic systems");
}

TEST(ModemProgramming, PlainSeriesAndEchoedReplies) {
    sim::SimModemConfig cfg;
    cfg.Echo = true;  // "OK" after the echo of the command still confirms
    ModemPtyRig rig(cfg);
    ASSERT_TRUE(rig.started);
    EXPECT_EQ(rig.link->ProgramCentralModem(false, ""), CommOk);
    // Without call-back the series is one line, with neither password nor number in it.
    rig.peer.With([&] { EXPECT_EQ(rig.modem.Lines, (std::vector<std::string>{"AT&F&D0&K0K0S0=1%C0E0&W"})); });
}

TEST(ModemProgramming, SeriesStopsAtTheFirstReplyWithoutOk) {
    struct Case {
        const char* name;
        sim::SimModemConfig cfg;
        size_t linesSent;
    };
    sim::SimModemConfig error;
    error.FailAtCommand = 0;
    sim::SimModemConfig silent;
    silent.SilentAtCommand = 1;
    sim::SimModemConfig late;  // answers after the pause: too late
    late.LateAtCommand = 0;
    const Case cases[] = {{"ERROR", error, 1}, {"no reply", silent, 2}, {"late reply", late, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModemPtyRig rig(c.cfg);
        ASSERT_TRUE(rig.started);
        EXPECT_EQ(rig.link->ProgramCentralModem(true, "55"), CommModemConnected);
        rig.peer.With([&] { EXPECT_EQ(rig.modem.Lines.size(), c.linesSent); });
        ASSERT_EQ(rig.prompter.Boxes.size(), 1u);
        EXPECT_EQ(rig.prompter.Boxes[0].Text, GetText(650) + ":\n" + GetText(668));
        EXPECT_EQ(rig.prompter.Boxes[0].Icon, BoxIcon::Critical);
        EXPECT_FALSE(rig.line->IsOpen());
    }
}

TEST(ModemProgramming, PortThatCannotBeOpened) {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    PosixSerialLine line("/dev/zeb-no-such-port", 9600);
    TransferLink link(line, LinkSettings{});
    // PortFailure is separate from the Comm codes, and the box asks for another port instead of
    // showing a communication error.
    EXPECT_EQ(link.ProgramCentralModem(false, ""), TransferLink::PortFailure);
    ASSERT_EQ(prompter.Boxes.size(), 1u);
    EXPECT_EQ(prompter.Boxes[0].Text, MsgSelectOtherPortRequest().Text);
}

TEST(ModemProgramming, PasswordComesFromTheSettings) {
    LinkSettings s;
    s.CallBackPassword = "ABCDEFGH";
    PosixSerialLine line("/dev/null", 9600);
    TransferLink link(line, s);
    // ModemCommands only builds the strings, so the line needs no opening here.
    EXPECT_EQ(link.ModemCommands(true, " 12 ")[0], "AT*P0:ABCDEFGH:12");
}

}  // namespace
}  // namespace zeb
