// The transfer end to end over a pseudo-terminal: the program's side on a real terminal device, the
// simulated central unit on the other side in its own thread.

#include <gtest/gtest.h>

#include "centraltables/CentralTables.h"
#include "link/PosixSerialLine.h"
#include "link/Transfer.h"
#include "model/Prompter.h"
#include "tests/support/BlockFixtures.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimCentral.h"
#include "tests/support/TablesFixture.h"

namespace zeb {
namespace {

// Runs whole transfers through a PosixSerialLine on a pseudo-terminal, with a SimCentral answering
// from the peer's thread. PtyRig starts the peer, builds the line on its slave path, and gives the
// link the unit's own model, because the handshake fails when the two differ. The tests then
// compare the unit's blocks and packets with the CommStore on the program's side, reading the unit
// inside peer.With because its thread is still running.
struct PtyRig {
    explicit PtyRig(sim::SimCentralConfig config = {}) : unit(std::move(config)), peer(unit) {
        started = peer.Start();
        line = std::make_unique<PosixSerialLine>(peer.SlavePath(), 19200);
        link = std::make_unique<TransferLink>(*line, LinkSettings{});
        link->CentralModel = unit.Config.CentralModel;
    }
    sim::SimCentral unit;
    sim::PtyPeer peer;
    bool started = false;
    std::unique_ptr<PosixSerialLine> line;
    std::unique_ptr<TransferLink> link;
    RecordingPrompter prompter;
    ScopedPrompter scoped{prompter};
};

// The parameter is the central model, used both for the simulated unit and for the installation
// whose tables are sent.
class FullUpload : public testing::TestWithParam<int> {};

TEST_P(FullUpload, UnitStoresEveryTransmitArea) {
    sim::SimCentralConfig cfg;
    cfg.CentralModel = GetParam();
    PtyRig rig(cfg);
    ASSERT_TRUE(rig.started);
    CommStore store;
    BuildAllTables(store, zebtest::FullInstallation(GetParam()));
    ASSERT_EQ(rig.link->SendInstallation(store), 0);
    EXPECT_EQ(rig.link->Attempts(), 1);
    EXPECT_FALSE(rig.line->IsOpen());
    rig.peer.With([&] {
        EXPECT_EQ(rig.unit.CompletedTransfers, 1);
        EXPECT_EQ(rig.unit.ChecksumErrors, 0);
        EXPECT_EQ(rig.unit.SequenceErrors, 0);
        for (int t = 0; t <= 20; ++t) {
            const CommArea& tx = store.CommBlocks[static_cast<size_t>(t)].TxArea;
            EXPECT_EQ(rig.unit.Blocks[static_cast<size_t>(t)],
                      std::vector<uint8_t>(tx.Data.begin(), tx.Data.begin() + tx.Len))
                << "block " << t;
            // A full send leaves out block 18, the clock block, which travels only when it is
            // asked for by number.
            EXPECT_EQ(rig.unit.Uploaded[static_cast<size_t>(t)], t != 18) << t;
        }
    });
    EXPECT_TRUE(rig.prompter.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Models, FullUpload, testing::Values(0, 1, 3));

TEST(TransferPty, PacketFramingOnTheWire) {
    PtyRig rig;
    ASSERT_TRUE(rig.started);
    std::array<int, 21> sizes{};
    // A packet carries at most 15 data bytes, and a shorter one ends the block. So 15 and 30 need
    // an empty closing packet, while 14, 16 and 31 end with a packet that is already short.
    const int lengths[] = {0, 14, 15, 16, 30, 31};
    for (int i = 0; i < 6; ++i) sizes[static_cast<size_t>(i)] = lengths[i];
    CommStore store = sim::PatternStore(sizes);
    for (int t = 0; t < 6; ++t)
        for (int i = 0; i < lengths[t]; ++i) store.CommBlocks[static_cast<size_t>(t)].TxArea.Data[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
    ASSERT_EQ(rig.link->SendInstallation(store), 0);
    // Block t's packets as the unit received them, header to checksum (hand-built).
    const std::vector<std::vector<std::string>> want = {
        {std::string("\x00\x00", 2)},
        {std::string("\x0E\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x77", 16)},
        {std::string("\x0F\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x87", 17), std::string("\x10\x10", 2)},
        {std::string("\x0F\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x87", 17), std::string("\x11\x10\x21", 3)},
        {std::string("\x0F\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x87", 17),
         std::string("\x1F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x78", 17), std::string("\x20\x20", 2)},
        {std::string("\x0F\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x87", 17),
         std::string("\x1F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x78", 17), std::string("\x21\x1F\x40", 3)},
    };
    // The last byte of a packet is the sum of the others, cut to eight bits: 1F plus 10 to 1E
    // gives 178 hex, so 78 is sent.
    rig.peer.With([&] {
        size_t k = 0;
        for (size_t t = 0; t < want.size(); ++t)
            for (const std::string& p : want[t]) {
                // Packets is one flat list over the blocks in sending order, so k runs on across
                // them. A failed ASSERT leaves just this lambda, but it does so before the index
                // is used.
                ASSERT_LT(k, rig.unit.Packets.size());
                EXPECT_EQ(rig.unit.Packets[k], p) << "block " << t << " packet " << k;
                ++k;
            }
    });
}

TEST(TransferPty, DownloadAfterAFailedAttempt) {
    sim::SimCentralConfig cfg;
    cfg.Fault = sim::SimFault::BadChecksum;
    // The fault is limited to the first connection, which lets the second attempt succeed.
    cfg.FaultConnections = 1;
    cfg.FaultBlock = 9;
    PtyRig rig(cfg);
    ASSERT_TRUE(rig.started);
    const auto sizes = sim::FullBlockSizes(3);
    // The peer's thread has been running since the rig was built, so filling the blocks also goes
    // through With.
    rig.peer.With([&] {
        for (int t = 0; t <= 20; ++t)
            for (int i = 0; i < sizes[static_cast<size_t>(t)]; ++i)
                rig.unit.Blocks[static_cast<size_t>(t)].push_back(sim::PatternByte(t, i));
    });
    CommStore store;
    ASSERT_EQ(rig.link->ReceiveInstallation(store), 0);
    EXPECT_EQ(rig.link->Attempts(), 2);
    rig.peer.With([&] {
        EXPECT_EQ(rig.unit.NaksSeen, 1);
        for (int t = 0; t <= 20; ++t) {
            const auto& want = rig.unit.Blocks[static_cast<size_t>(t)];
            const auto& got = store.CommBlocks[static_cast<size_t>(t)].RxArea.Data;
            EXPECT_TRUE(std::equal(want.begin(), want.end(), got.begin())) << "block " << t;
            // The byte just after the block must be 0, so nothing from the failed first attempt
            // remains there.
            EXPECT_EQ(got[want.size()], 0) << t;
        }
    });
    EXPECT_TRUE(rig.prompter.Boxes.empty());
}

TEST(TransferPty, NoCentralUnitOnTheLine) {
    // A device that never answers: the connection fails with "No answer" (one attempt, then a stop).
    sim::SimCentralConfig cfg;
    cfg.Fault = sim::SimFault::Silent;
    PtyRig rig(cfg);
    ASSERT_TRUE(rig.started);
    // ConnectCentral works on an open port; SendInstallation and ReceiveInstallation open and
    // close it themselves, but here the test has to.
    ASSERT_TRUE(rig.line->Open());
    EXPECT_EQ(rig.link->ConnectCentral(), CommNoAnswer);
    rig.line->Close();
}

TEST(TransferPty, DeviceThatCannotBeOpened) {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    PosixSerialLine line("/dev/zeb-no-such-port", 19200);
    TransferLink link(line, LinkSettings{});
    CommStore store = sim::PatternStore(sim::FullBlockSizes(3));
    EXPECT_EQ(link.SendInstallation(store), -1);
    ASSERT_EQ(prompter.Boxes.size(), 1u);
    // The port is opened before the first attempt is counted, so a failure there leaves the count
    // at 0 and is not repeated.
    EXPECT_EQ(link.Attempts(), 0);
}

}  // namespace
}  // namespace zeb
