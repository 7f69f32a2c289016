// The transfer protocol on simulated time: a FakeLine with the simulated central unit at its other end.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "link/Transfer.h"
#include "model/MessageBoxes.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "tests/support/BlockFixtures.h"
#include "tests/support/FakeLine.h"
#include "tests/support/SimCentral.h"
#include "tests/support/SimModem.h"

namespace zeb {
namespace {

using sim::Bytes;
using sim::FakeLine;
using sim::SimCentral;
using sim::SimFault;

// Checks the transfer protocol from single packets up to whole uploads, downloads and modem calls,
// on simulated time. A rig joins a simulated unit, a FakeLine and a TransferLink: the link writes
// to the line, the other end answers, and the tests compare the bytes in Written, the unit's
// records and the result code. Faults come from the configuration, from switches on the line, or
// from callbacks set with line.At. Tests that call ConnectCentral must open the line first,
// whereas SendInstallation and ReceiveInstallation open and close it themselves. Hex turns raw
// bytes into spaced pairs of digits for these comparisons.
std::string Hex(const std::string& s) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

// A transfer rig: the simulated unit, the line to it, the link and a recorder for boxes and beeps.
struct Rig {
    // The callbacks capture this, so a Rig must stay where it was built. The unit, the line and
    // the link are declared in that order because each is built on the one before. The link takes
    // over the unit's model, since a mismatch ends the handshake with CommWrongCentral.
    explicit Rig(sim::SimCentralConfig config = {}, long baud = 0) : unit(std::move(config)), line(unit, baud) {
        link.CentralModel = unit.Config.CentralModel;
        link.Events.Progress = [this](int p, const std::string&) { progress.push_back(p); };
        link.Events.EnableOk = [this] { ++okEnabled; };
        link.Events.OkBecomesRetry = [this] { ++retryCaption; };
    }
    SimCentral unit;
    FakeLine line;
    TransferLink link{line, LinkSettings{}};
    RecordingPrompter prompter;
    ScopedPrompter scoped{prompter};
    // Holds the values as they were reported, repeats included.
    std::vector<int> progress;
    int okEnabled = 0;
    int retryCaption = 0;
};

// Block t holds 3 + t bytes, so blocks 1 to 11 (4 to 14 bytes) fit in one packet, block 12 with 15
// bytes needs an empty closing packet, and blocks 13 and up spill into a second one. Block 18
// stays empty.
CommStore SmallStore() {
    std::array<int, 21> sizes{};
    for (int t = 0; t < 21; ++t) sizes[static_cast<size_t>(t)] = t == 18 ? 0 : 3 + t;
    sizes[0] = 30;  // ends with a closing empty packet
    return sim::PatternStore(sizes);
}

// ---------------------------------------------------------------------------------------------------------

TEST(TransferPacket, SendTableFramesEveryLengthExactly) {
    // Block 3 holding the bytes 01, 02, ... : the header echo, then the packets exactly as they go out.
    struct Case {
        int len;
        const char* wire;  // after the header byte A3
    };
    // A packet starts with a header byte, the sequence number in its high four bits and the data
    // length in its low four, and ends with the sum of header and data modulo 256. For 14 bytes
    // that is 0E + 69 = 77. For 16 bytes the second packet is 11 10, with the sum 21. A length
    // below 15 ends the block, so even an empty block sends 00 00.
    const Case cases[] = {
        {0, "00 00"},
        {14, "0E 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 77"},
        {15, "0F 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 87 10 10"},
        {16, "0F 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 87 11 10 21"},
        {30, "0F 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 87 "
             "1F 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 78 20 20"},
        {31, "0F 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 87 "
             "1F 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 78 21 1F 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.len);
        Rig rig;
        ASSERT_TRUE(rig.line.Open());
        ASSERT_EQ(rig.link.ConnectCentral(), CommOk);
        CommArea area;
        area.Len = static_cast<int16_t>(c.len);
        for (int i = 0; i < c.len; ++i) area.Data[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
        // Marks the end of the handshake in Written, so that the comparison starts at the table's
        // header byte.
        const size_t from = rig.line.Written.size();
        ASSERT_EQ(rig.link.SendTable(3, area), CommOk);
        EXPECT_EQ(Hex(rig.line.Written.substr(from)), "A3 " + std::string(c.wire));
        EXPECT_EQ(rig.unit.ChecksumErrors, 0);
        EXPECT_EQ(rig.unit.SequenceErrors, 0);
    }
}

TEST(TransferPacket, SequenceNibbleWrapsAfterSixteenPackets) {
    Rig rig;
    ASSERT_TRUE(rig.line.Open());
    ASSERT_EQ(rig.link.ConnectCentral(), CommOk);
    CommArea area;
    // 256 bytes make 17 full packets and one with a single byte, enough to pass the 16 values that
    // four bits can hold.
    area.Len = 17 * 15 + 1;  // 18 packets
    for (int i = 0; i < area.Len; ++i) area.Data[static_cast<size_t>(i)] = 0x41;
    ASSERT_EQ(rig.link.SendTable(5, area), CommOk);
    ASSERT_EQ(rig.unit.Packets.size(), 18u);
    EXPECT_EQ(static_cast<uint8_t>(rig.unit.Packets[15][0]), 0xFF);  // 16th: sequence 15
    EXPECT_EQ(static_cast<uint8_t>(rig.unit.Packets[16][0]), 0x0F);  // 17th: sequence 0 again
    // The 18th packet has index 17, and 17 modulo 16 is 1; with one data byte left the header is
    // 11.
    EXPECT_EQ(static_cast<uint8_t>(rig.unit.Packets[17][0]), 0x11);
}

TEST(TransferPacket, ReceiveTableTakesEveryLengthAndAcknowledgesEachPacket) {
    for (int len : {0, 14, 15, 16, 30, 31}) {
        SCOPED_TRACE(len);
        Rig rig;
        std::vector<uint8_t> block;
        for (int i = 0; i < len; ++i) block.push_back(static_cast<uint8_t>(0x80 + i));
        rig.unit.Blocks[7] = block;
        ASSERT_TRUE(rig.line.Open());
        ASSERT_EQ(rig.link.ConnectCentral(), CommOk);
        CommBlock target;
        target.RxArea.Data.fill(0xEE);  // what an earlier, failed attempt may have left
        const size_t from = rig.line.Written.size();
        ASSERT_EQ(rig.link.ReceiveTable(7, target), CommOk);
        // request, the answer to its echo, one acknowledgement per packet (an empty one closes a multiple of 15)
        const int packets = len / 15 + 1;
        // The request is 80 with the block number in the low bits, here 87. A length of 14 gives
        // 14 / 15 + 1 = 1 packet and so 87 C0 C0; a length of 15 gives 2 packets and 87 C0 C0 C0.
        EXPECT_EQ(Hex(rig.line.Written.substr(from)), Hex("\x87" + std::string(static_cast<size_t>(packets) + 1, '\xC0')));
        for (int i = 0; i < len; ++i) EXPECT_EQ(target.RxArea.Data[static_cast<size_t>(i)], block[static_cast<size_t>(i)]);
        // The EE bytes after the block have turned into 0, so a reader of the area does not take
        // leftovers for data.
        for (int i = len; i < len + 20; ++i) EXPECT_EQ(target.RxArea.Data[static_cast<size_t>(i)], 0) << i;
    }
}

TEST(TransferPacket, BadPacketIsRefusedAndNeverStored) {
    sim::SimCentralConfig cfg;
    cfg.Fault = SimFault::BadChecksum;
    Rig rig(cfg);
    rig.unit.Blocks[2] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(rig.line.Open());
    ASSERT_EQ(rig.link.ConnectCentral(), CommOk);
    CommBlock target;
    const size_t from = rig.line.Written.size();
    EXPECT_EQ(rig.link.ReceiveTable(2, target), CommNoAck);
    // 82 asks for block 2, C0 answers the echo and E0 refuses the packet. The refusal also ends
    // ReceiveTable: a single packet is not asked for again, and a repeat takes a new connection.
    EXPECT_EQ(Hex(rig.line.Written.substr(from)), "82 C0 E0");
    // The data bytes arrive before the checksum that condemns them, so they have to be held back
    // until the sum has been compared.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(target.RxArea.Data[static_cast<size_t>(i)], 0);
}

TEST(TransferPacket, BlockBeyondTheReceiveAreaFailsTheAttempt) {
    sim::SimCentralConfig cfg;
    cfg.Fault = SimFault::OverlongBlock;
    Rig rig(cfg);
    ASSERT_TRUE(rig.line.Open());
    ASSERT_EQ(rig.link.ConnectCentral(), CommOk);
    auto target = std::make_unique<CommBlock>();
    EXPECT_EQ(rig.link.ReceiveTable(0, *target), CommProblem);
}

// ---------------------------------------------------------------------------------------------------------

TEST(TransferConnect, HandshakeBytesAndTimeline) {
    sim::SimCentralConfig cfg;
    cfg.Challenge = 0x3C;  // 3C XOR 5A = 66
    Rig rig(cfg);
    ASSERT_TRUE(rig.line.Open());
    EXPECT_EQ(rig.link.ConnectCentral(), CommOk);
    // The 24 bytes are F0 00 with the ident word, F0 FF with the same word reversed, and then F0,
    // the model code at index 21, one more byte, and the response to the challenge. The length is
    // given because the string contains a zero byte, where a plain literal would be cut off.
    EXPECT_EQ(Hex(rig.line.Written), Hex(std::string("\xF0\x00ZEBPROGR\xF0\xFFRGORPBEZ\xF0\x55\x23\x66", 24)));
    // first wake-up after two pauses of 1 s, the second one 1 s later
    ASSERT_GE(rig.line.WriteTimesMs.size(), 2u);
    EXPECT_EQ(rig.line.WriteTimesMs[0], 2000);
    EXPECT_EQ(rig.line.WriteTimesMs[1], 3000);
    EXPECT_TRUE(rig.unit.LastResponseOk);
    // progress 0..4 during the connection
    EXPECT_EQ(rig.progress, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(TransferConnect, ModelCodeFollowsTheModel) {
    // Models 1 and 2 share the code 11, so the unit cannot tell these two apart by it.
    const std::pair<int, uint8_t> models[] = {{0, 0x88}, {1, 0x11}, {2, 0x11}, {3, 0x55}, {4, 0xCC}};
    for (const auto& [model, code] : models) {
        sim::SimCentralConfig cfg;
        cfg.CentralModel = model;
        Rig rig(cfg);
        ASSERT_TRUE(rig.line.Open());
        EXPECT_EQ(rig.link.ConnectCentral(), CommOk) << model;
        EXPECT_EQ(static_cast<uint8_t>(rig.line.Written[21]), code) << model;
    }
}

TEST(TransferConnect, ChallengeResponseRule) {
    struct Case {
        uint8_t challenge, mask, response;
    };
    // The challenge is XORed with the mask, and a result with its top bit set is then shifted left
    // by one and cut to a byte. DB XOR 5A is 81, which shifts to 102 and leaves 02. Results below
    // 80 go out unchanged.
    const Case cases[] = {
        {0x3C, 0x5A, 0x66},  // plain XOR
        {0xDA, 0x5A, 0x00},  // masked 0x80: the low seven bits shifted left
        {0xDB, 0x5A, 0x02},  // masked 0x81
        {0xA5, 0x5A, 0xFE},  // masked 0xFF
        {0x25, 0x5A, 0x7F},  // masked 0x7F stays
    };
    for (const Case& c : cases) EXPECT_EQ(ChallengeResponse(c.challenge, c.mask), c.response) << int(c.challenge);

    // The unit accepts the response only when it follows the rule.
    sim::SimCentralConfig cfg;
    cfg.Challenge = 0xDA;
    Rig rig(cfg);
    ASSERT_TRUE(rig.line.Open());
    EXPECT_EQ(rig.link.ConnectCentral(), CommOk);
    // The response is the last byte of the handshake, and 00 is a valid value for it, so it has to
    // be sent like any other byte.
    EXPECT_EQ(static_cast<uint8_t>(rig.line.Written.back()), 0x00);
}

TEST(TransferConnect, WrongModelOrVersionIsJudgedAfterTheWholeHandshake) {
    struct Case {
        SimFault fault;
        int code;
    };
    for (const Case& c : {Case{SimFault::WrongModel, CommWrongCentral}, Case{SimFault::WrongVersion, CommIncompatible},
                          Case{SimFault::WrongAccept, CommWrongInit}}) {
        sim::SimCentralConfig cfg;
        cfg.Fault = c.fault;
        Rig rig(cfg);
        ASSERT_TRUE(rig.line.Open());
        EXPECT_EQ(rig.link.ConnectCentral(), c.code);
        // the response went out and the acceptance byte was read
        EXPECT_EQ(rig.line.Written.size(), 24u);
        // No input may stay unread, because the drivers keep the port open between attempts and a
        // leftover byte could be taken for an answer in the next one.
        EXPECT_EQ(rig.line.InputCount(), 0);
    }
}

TEST(TransferConnect, CancelInTheFirstPauseEndsAtTheFirstWakeUp) {
    Rig rig;
    ASSERT_TRUE(rig.line.Open());
    rig.line.At(500, [&] { rig.link.StopComm = true; });
    EXPECT_EQ(rig.link.ConnectCentral(), CommStopped);
    // the first wake-up went out; the stop is seen by the wait for it to leave the port
    EXPECT_EQ(rig.line.Written, std::string("\xF0\x00ZEBPROGR", 10));
}

// ---------------------------------------------------------------------------------------------------------

TEST(TransferWaits, ByteArrivingWithTheTimeLimitCounts) {
    // A byte due exactly when the wait ends.
    struct Echo : sim::ByteHandler {
        // The byte comes back 300 ms after it was written, which the two waits below split into
        // 299 and 1.
        void OnByte(uint8_t b, sim::SimOutput& out) override { out.Send(Bytes({b}), 300); }
    } echo;
    FakeLine line(echo);
    TransferLink link(line, LinkSettings{});
    ASSERT_TRUE(line.Open());
    ASSERT_TRUE(line.Write(Bytes({0x42})));
    EXPECT_EQ(link.WaitForByte(299), CommByteTimeout);
    EXPECT_EQ(line.Time().NowMs(), 299);
    // This wait ends at 300, the very moment the byte is due. It must look at the input once more
    // when its time is up, before it reports a timeout.
    EXPECT_EQ(link.WaitForByte(1), CommOk);
    EXPECT_EQ(line.ReadByte(), 0x42);
}

TEST(TransferWaits, DelayStopsOnRequestAndDrainWaitHasALimit) {
    Rig rig;
    ASSERT_TRUE(rig.line.Open());
    rig.line.At(250, [&] { rig.link.StopComm = true; });
    EXPECT_EQ(rig.link.CommDelay(1000), CommStopped);
    // The stop comes at 250 and must be noticed within 50 ms, so the delay cannot pass its 1000 ms
    // in one piece.
    EXPECT_LT(rig.line.Time().NowMs(), 300);
    // The drain wait looks at the stop request too, so with the flag still set it would end with
    // CommStopped and not reach its limit.
    rig.link.StopComm = false;

    // A line that never drains: without a block watchdog the wait still ends, with "Too long".
    rig.line.NeverDrains = true;
    ASSERT_TRUE(rig.line.Write(Bytes({1})));
    const int64_t start = rig.line.Time().NowMs();
    EXPECT_EQ(rig.link.WaitSendDone(), CommTooLong);
    EXPECT_EQ(rig.line.Time().NowMs() - start, DrainLimitMs);
    // With the block watchdog armed, its 50 s decide.
    rig.link.ArmWatchdog(BlockWatchdogMs);
    const int64_t armed = rig.line.Time().NowMs();
    EXPECT_EQ(rig.link.WaitSendDone(), CommTooLong);
    EXPECT_EQ(rig.line.Time().NowMs() - armed, BlockWatchdogMs);
}

// ---------------------------------------------------------------------------------------------------------

TEST(TransferDrivers, UploadStoresEveryBlockExceptTheClockBlock) {
    Rig rig;
    CommStore store = sim::PatternStore(sim::FullBlockSizes(3));
    EXPECT_EQ(rig.link.SendInstallation(store), 0);
    EXPECT_EQ(rig.link.Attempts(), 1);
    EXPECT_EQ(rig.unit.CompletedTransfers, 1);
    std::vector<int> expected;
    // An upload header is A0 with the block number in the low five bits: A0 to B4, without B2,
    // which would be block 18.
    for (int t = 0; t <= 20; ++t)
        if (t != 18) expected.push_back(0xA0 | t);
    EXPECT_EQ(rig.unit.Headers, expected);
    for (int t = 0; t <= 20; ++t) {
        const CommArea& tx = store.CommBlocks[static_cast<size_t>(t)].TxArea;
        EXPECT_EQ(rig.unit.Blocks[static_cast<size_t>(t)], std::vector<uint8_t>(tx.Data.begin(), tx.Data.begin() + tx.Len)) << t;
    }
    EXPECT_EQ(rig.unit.SequenceErrors, 0);
    EXPECT_EQ(rig.unit.ChecksumErrors, 0);
    EXPECT_FALSE(rig.line.IsOpen());
    // A success enables OK once. After a failure this count stays at 0, and an upload changes the
    // caption to a retry instead.
    EXPECT_EQ(rig.okEnabled, 1);
    EXPECT_TRUE(rig.prompter.Boxes.empty());
    EXPECT_EQ(rig.prompter.Beeps, 1);  // once after the connection
    // 0..4 while connecting, 5 after it, then rising with the bytes sent, 100 after the end byte
    ASSERT_GE(rig.progress.size(), 7u);
    EXPECT_EQ(std::vector<int>(rig.progress.begin(), rig.progress.begin() + 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(std::is_sorted(rig.progress.begin() + 5, rig.progress.end()));
    EXPECT_EQ(rig.progress[rig.progress.size() - 2], 99);
    EXPECT_EQ(rig.progress.back(), 100);
}

TEST(TransferDrivers, DownloadFillsTheReceiveAreas) {
    Rig rig;
    for (int t = 0; t <= 20; ++t)
        for (int i = 0; i < 20 + t * 3; ++i) rig.unit.Blocks[static_cast<size_t>(t)].push_back(sim::PatternByte(t, i));
    // A full download does not ask for block 18, so its receive area stays empty and the
    // comparison below would fail if the unit held data there.
    rig.unit.Blocks[18].clear();
    CommStore store;
    EXPECT_EQ(rig.link.ReceiveInstallation(store), 0);
    EXPECT_EQ(rig.link.Attempts(), 1);
    std::vector<int> expected;
    for (int t = 0; t <= 20; ++t)
        if (t != 18) expected.push_back(0x80 | t);
    // Download requests use 80 in place of A0, so they run from 80 to 94 without 92.
    EXPECT_EQ(rig.unit.Headers, expected);
    for (int t = 0; t <= 20; ++t) {
        const auto& data = store.CommBlocks[static_cast<size_t>(t)].RxArea.Data;
        const auto& want = rig.unit.Blocks[static_cast<size_t>(t)];
        EXPECT_TRUE(std::equal(want.begin(), want.end(), data.begin())) << t;
        EXPECT_EQ(data[want.size()], 0) << t;
    }
    EXPECT_EQ(rig.progress.back(), 100);
    EXPECT_FALSE(rig.line.IsOpen());
}

TEST(TransferDrivers, ReceiveProgressMovesWithinEachBlocksShare) {
    Rig rig;
    // At a quarter per byte, 40 bytes are worth 10 steps, more than the 4 or 5 that fall to one
    // block of 21. Each block's climb is therefore cut off at its cap.
    for (int t = 0; t <= 20; ++t) rig.unit.Blocks[static_cast<size_t>(t)].assign(40, 0x21);
    CommStore store;
    ASSERT_EQ(rig.link.ReceiveInstallation(store), 0);
    // 0..4 connecting, 5 connected; block 0 climbs a quarter per byte below its cap 9 (1/21 of 94, above
    // 5), then shows the cap; block 1 ends at 14, block 20 at 99; 100 after the end byte.
    std::vector<int> shown = rig.progress;  // as the bar shows them: repeats make no difference
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    const std::vector<int> head(shown.begin(), shown.begin() + 16);
    EXPECT_EQ(head, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_NE(std::find(rig.progress.begin(), rig.progress.end(), 9), rig.progress.end());
    EXPECT_TRUE(std::is_sorted(rig.progress.begin() + 5, rig.progress.end()));
    EXPECT_EQ(rig.progress[rig.progress.size() - 2], 99);
    EXPECT_EQ(rig.progress.back(), 100);

    // One block alone: from 5 up a quarter per byte, 100 at the end.
    rig.progress.clear();
    ASSERT_EQ(rig.link.ReceiveInstallation(store, ClockBlock), 0);
    // The first five entries, 0 to 4, belong to the connection. From 5 the block's 40 bytes then
    // add 40 / 4 = 10, which gives 15, and the end byte jumps to 100.
    const std::vector<int> single(rig.progress.begin() + 5, rig.progress.end());
    EXPECT_EQ(single, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 100}));
}

TEST(TransferDrivers, SingleBlockExchange) {
    Rig rig;
    CommStore store = SmallStore();
    // SmallStore leaves block 18 empty, so after the header B2 (A0 | 18) its data is a single
    // empty packet.
    EXPECT_EQ(rig.link.SendInstallation(store, ClockBlock), 0);
    EXPECT_EQ(rig.unit.Headers, (std::vector<int>{0xB2}));
    EXPECT_EQ(store.LastBlock, 1);

    rig.unit.Blocks[18] = {9, 8, 7};
    // The unit keeps adding to Headers across connections, so the upload's entry has to go before
    // the download is checked.
    rig.unit.Headers.clear();
    EXPECT_EQ(rig.link.ReceiveInstallation(store, ClockBlock), 0);
    EXPECT_EQ(rig.unit.Headers, (std::vector<int>{0x92}));
    EXPECT_EQ(store.CommBlocks[18].RxArea.Data[2], 7);
}

// Each way a transfer can fail, through the drivers: the code, the number of attempts, the final box.
TEST(TransferDrivers, EveryFailureGivesItsCodeAfterAllAttempts) {
    struct Case {
        SimFault fault;
        bool upload;
        int code;
    };
    const Case cases[] = {
        {SimFault::Silent, true, CommNoAnswer},
        {SimFault::PartialAnswer, true, CommNoAnswer},
        {SimFault::NoIdentReply, false, CommNoAnswer},
        {SimFault::WrongAnswerWord, true, CommNoOrOldCentral},
        {SimFault::NoAccept, true, CommNoInit},
        {SimFault::WrongAccept, false, CommWrongInit},
        {SimFault::NoHeaderEcho, true, CommNoTable},
        {SimFault::NoHeaderEcho, false, CommNoTable},
        {SimFault::WrongHeaderEcho, true, CommWrongTable},
        {SimFault::WrongHeaderEcho, false, CommWrongTable},
        {SimFault::NoAck, true, CommNoAck},
        {SimFault::BadChecksum, false, CommNoAck},
        {SimFault::WrongAck, true, CommWrongAck},
        {SimFault::NoFinalAck, true, CommNoMessage},
        {SimFault::WrongFinalAck, true, CommWrongMessage},
        {SimFault::NoEnding, true, CommNoEnding},
        {SimFault::NoEnding, false, CommNoEnding},
        {SimFault::WrongEnding, true, CommWrongEnding},
        {SimFault::WrongModel, true, CommWrongCentral},
        {SimFault::WrongVersion, false, CommIncompatible},
        {SimFault::OverlongBlock, false, CommProblem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(c.fault) << (c.upload ? " upload" : " download"));
        sim::SimCentralConfig cfg;
        cfg.Fault = c.fault;
        Rig rig(cfg);
        for (int t = 0; t <= 20; ++t) rig.unit.Blocks[static_cast<size_t>(t)] = {1, 2, 3};
        CommStore store = SmallStore();
        const int result = c.upload ? rig.link.SendInstallation(store) : rig.link.ReceiveInstallation(store);
        EXPECT_EQ(result, -1);
        // The drivers return -1 for any of these failures, so the reason has to be read from
        // LastCode.
        EXPECT_EQ(rig.link.LastCode(), c.code);
        // An upload is tried 11 times and a download 4 times, whatever the code. Even a wrong
        // model or version, found in the handshake, uses up all the attempts.
        const int attempts = c.upload ? 11 : 4;
        EXPECT_EQ(rig.link.Attempts(), attempts);
        EXPECT_EQ(rig.unit.Connections, attempts);
        ASSERT_EQ(rig.prompter.Boxes.size(), 1u);
        EXPECT_EQ(rig.prompter.Boxes[0].Title, "MORVANIX Domotic systems");
        EXPECT_EQ(rig.prompter.Boxes[0].Icon, BoxIcon::Critical);
        EXPECT_EQ(rig.prompter.Boxes[0].Text, GetText(650) + ":\n" + GetText(c.code));
        // Only an upload turns the OK caption into a retry; a failed download leaves it alone.
        EXPECT_EQ(rig.retryCaption, c.upload ? 1 : 0);
        EXPECT_EQ(rig.okEnabled, 0);
        EXPECT_FALSE(rig.line.IsOpen());
        EXPECT_EQ(rig.line.Opens, 1);  // the port stays open between attempts
        EXPECT_EQ(rig.progress.back(), 0);
        EXPECT_EQ(rig.unit.CompletedTransfers, 0);
    }
}

TEST(TransferDrivers, HeaderWithoutEchoIsTriedTwiceThenTheEndByte) {
    sim::SimCentralConfig cfg;
    cfg.Fault = SimFault::NoHeaderEcho;
    cfg.FaultConnections = 1;
    Rig rig(cfg);
    CommStore store = SmallStore();
    EXPECT_EQ(rig.link.SendInstallation(store), 0);
    EXPECT_EQ(rig.link.Attempts(), 2);
    // first attempt: A0 twice, 4.8 s apart, then the end byte; the second attempt starts afresh
    ASSERT_GE(rig.unit.Headers.size(), 3u);
    EXPECT_EQ(rig.unit.Headers[0], 0xA0);
    EXPECT_EQ(rig.unit.Headers[1], 0xA0);
    EXPECT_EQ(rig.unit.Headers[2], 0xA0);
    const std::string w = rig.line.Written;
    // The search starts after the 24 handshake bytes, so that it finds the first block header and
    // not a handshake byte of the same value.
    const size_t first = w.find('\xA0', 24);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(Hex(w.substr(first, 3)), "A0 A0 60");
    // each header waits 4.8 s for its echo; the end byte follows the second wait at once
    const auto& writes = rig.line.Writes;
    // Writes keeps the separate Write calls apart, with their times at the same index in
    // WriteTimesMs. A match is therefore a call that wrote A0 alone, and its index also finds the
    // time.
    const auto at = std::find(writes.begin(), writes.end(), std::string("\xA0"));
    ASSERT_LE(at + 3, writes.end());
    EXPECT_EQ(*(at + 1), "\xA0");
    EXPECT_EQ(*(at + 2), "\x60");
    const auto& times = rig.line.WriteTimesMs;
    const size_t i = static_cast<size_t>(at - writes.begin());
    EXPECT_EQ(times[i + 1] - times[i], 4800);
    EXPECT_EQ(times[i + 2] - times[i + 1], 4800);
}

TEST(TransferDrivers, StopDuringAnEchoWaitEndsAtTheNextTry) {
    // The wait for a byte does not look at the stop request; the drain wait of the header's second try
    // does, so the send ends with 665 once the first wait has run out, without a box.
    sim::SimCentralConfig cfg;
    cfg.Fault = SimFault::NoHeaderEcho;
    Rig rig(cfg);
    CommStore store = SmallStore();
    // Stays at -1 until the callback has run, which lets the ASSERT_GE below catch a stop that
    // never took place.
    int64_t stopAt = -1;
    // The wake-ups go out at 2000 and 3000, so by 4000 the handshake is over and the link is
    // waiting for the echo of A0.
    rig.line.At(4000, [&] {
        stopAt = rig.line.Time().NowMs();
        rig.link.StopComm = true;
    });
    EXPECT_EQ(rig.link.SendInstallation(store), -1);
    EXPECT_EQ(rig.link.LastCode(), CommStopped);
    EXPECT_EQ(rig.link.Attempts(), 1);
    EXPECT_TRUE(rig.prompter.Boxes.empty());
    EXPECT_FALSE(rig.line.IsOpen());
    ASSERT_GE(stopAt, 0);
    // The stop fell inside a wait of 4800 ms, so what is left of that wait is the longest the user
    // has to sit through.
    EXPECT_LE(rig.line.Time().NowMs() - stopAt, 4800);
    // A0 went out twice (the second try's drain wait saw the stop), and no further block
    EXPECT_EQ(std::count(rig.unit.Headers.begin(), rig.unit.Headers.end(), 0xA0), 2);
    EXPECT_EQ(rig.unit.Headers.size(), 2u);
}

TEST(TransferDrivers, BadPacketOnDownloadStartsAFreshConnection) {
    sim::SimCentralConfig cfg;
    cfg.Fault = SimFault::BadChecksum;
    cfg.FaultConnections = 1;
    cfg.FaultBlock = 4;
    Rig rig(cfg);
    for (int t = 0; t <= 20; ++t) rig.unit.Blocks[static_cast<size_t>(t)] = {static_cast<uint8_t>(t + 1), 0x33};
    CommStore store;
    EXPECT_EQ(rig.link.ReceiveInstallation(store), 0);
    EXPECT_EQ(rig.link.Attempts(), 2);
    EXPECT_EQ(rig.unit.NaksSeen, 1);
    EXPECT_EQ(rig.unit.Connections, 2);
    // the second connection asks again from block 0
    const auto& h = rig.unit.Headers;
    // Entries 0 to 4 are the first connection's requests, 80 to 84. Blocks 0 to 3 had arrived
    // intact but are fetched again, because a new attempt does not resume where the last one broke
    // off.
    EXPECT_EQ(h[4], 0x84);
    EXPECT_EQ(h[5], 0x80);
    for (int t = 0; t <= 20; ++t) {
        if (t == 18) continue;
        EXPECT_EQ(store.CommBlocks[static_cast<size_t>(t)].RxArea.Data[0], t + 1);
    }
    EXPECT_TRUE(rig.prompter.Boxes.empty());
}

TEST(TransferDrivers, StopEndsWithoutBoxAndClosesThePort) {
    for (bool upload : {true, false}) {
        Rig rig;
        CommStore store = SmallStore();
        rig.line.At(3500, [&] { rig.link.StopComm = true; });  // during the first blocks
        const int result = upload ? rig.link.SendInstallation(store) : rig.link.ReceiveInstallation(store);
        EXPECT_EQ(result, -1);
        // A stop also returns -1, and LastCode tells it from a failure. It is not repeated and
        // brings neither a box nor the retry caption, but the port is closed and the progress goes
        // back to 0 as after a failure.
        EXPECT_EQ(rig.link.LastCode(), CommStopped);
        EXPECT_EQ(rig.link.Attempts(), 1);
        EXPECT_TRUE(rig.prompter.Boxes.empty());
        EXPECT_EQ(rig.retryCaption, 0);
        EXPECT_FALSE(rig.line.IsOpen());
        EXPECT_EQ(rig.progress.back(), 0);
    }
}

TEST(TransferDrivers, PortThatCannotBeOpened) {
    Rig rig;
    rig.line.OpenFails = true;
    CommStore store = SmallStore();
    EXPECT_EQ(rig.link.SendInstallation(store), -1);
    EXPECT_EQ(rig.link.ReceiveInstallation(store), -1);
    // Each of the two calls shows its own box. No attempt is counted and the unit sees no
    // connection, because opening comes first.
    ASSERT_EQ(rig.prompter.Boxes.size(), 2u);
    EXPECT_EQ(rig.prompter.Boxes[0].Text, MsgSelectOtherPortRequest().Text);
    EXPECT_EQ(rig.link.Attempts(), 0);
    EXPECT_EQ(rig.unit.Connections, 0);
}

TEST(TransferDrivers, PortFailureCountsAsAFailedAttempt) {
    Rig rig;
    // The handshake takes 24 bytes and the header A0 one more, so the failure falls in the first
    // packet of block 0.
    rig.line.FailAfterBytes = 30;  // dies inside the first block
    CommStore store = SmallStore();
    EXPECT_EQ(rig.link.SendInstallation(store), -1);
    EXPECT_EQ(rig.link.LastCode(), CommProblem);
    EXPECT_EQ(rig.link.Attempts(), 11);
    ASSERT_EQ(rig.prompter.Boxes.size(), 1u);
    // The code of a port failure is 650, whose text is also the heading, so the box says the same
    // thing twice.
    EXPECT_EQ(rig.prompter.Boxes[0].Text, GetText(650) + ":\n" + GetText(650));
}

TEST(TransferDrivers, LineThatNeverDrainsFailsWithTooLong) {
    Rig rig;
    rig.line.NeverDrains = true;
    CommStore store = SmallStore();
    EXPECT_EQ(rig.link.SendInstallation(store), -1);
    EXPECT_EQ(rig.link.LastCode(), CommTooLong);
    EXPECT_EQ(rig.link.Attempts(), 11);
}

TEST(TransferDrivers, FinalBoxComesAfterFiveBeeps) {
    sim::SimCentralConfig cfg;
    cfg.Fault = SimFault::Silent;
    Rig rig(cfg);
    CommStore store = SmallStore();
    EXPECT_EQ(rig.link.ReceiveInstallation(store), -1);
    // A silent unit never gets as far as the beep that follows a connection, so the five counted
    // here all belong to the failure.
    EXPECT_EQ(rig.prompter.Beeps, 5);
}

TEST(TransferDrivers, FinalBoxTextOfEveryCode) {
    // The box's second line is the text of the code, as the user reads it.
    const std::pair<int, const char*> texts[] = {
        {650, "Communication problem"}, {651, "Too long"},       {652, "No answer"},
        {653, "No or old central"},     {654, "No init"},        {655, "Wrong init"},
        {656, "No table"},              {657, "Wrong table"},    {658, "No Ack"},
        {659, "Wrong Ack"},             {660, "No Message"},     {661, "Wrong Message"},
        {662, "No ending"},             {663, "Wrong ending"},   {665, "Stopped by user"},
        {666, "Wrong central"},         {667, "Software incompatible"}, {668, "Modem connected?"},
    };
    // The codes double as text numbers, which is why the failure tests can look up the expected
    // line with GetText(c.code). Number 664 is not in the list.
    for (const auto& [code, text] : texts)
        EXPECT_EQ(CommErrorText(code), std::string("Communication problem:\n") + text) << code;
}

// ---------------------------------------------------------------------------------------------------------
// Modem: dialling, call-back and the carrier waits.

struct ModemRig {
    // The line ends at the modem, which is given the unit to stand behind it. The unit is declared
    // first because the modem holds a pointer to it.
    explicit ModemRig(sim::SimModemConfig modemConfig) : modem(std::move(modemConfig), &unit), line(modem) {
        link.Modem.UseModem = true;
        link.Modem.InitString = "  AT&F%C0   ";
        link.Modem.PhoneNumber = " 0123 456 ";
    }
    SimCentral unit;
    sim::SimModem modem;
    FakeLine line;
    TransferLink link{line, LinkSettings{}};
    RecordingPrompter prompter;
    ScopedPrompter scoped{prompter};
};

TEST(TransferModem, DialsThenConnects) {
    ModemRig rig({});
    ASSERT_TRUE(rig.line.Open());
    EXPECT_EQ(rig.link.ConnectCentral(), CommOk);
    // The outer spaces of the init string and of the number are gone, but the space inside the
    // number stays. One "\n\r" opens the series and one follows each command.
    const std::string dial = "\n\rAT&F%C0\n\rATDT0123 456\n\r";
    EXPECT_EQ(rig.line.Written.substr(0, dial.size()), dial);
    EXPECT_EQ(rig.modem.Lines, (std::vector<std::string>{"AT&F%C0", "ATDT0123 456"}));
    EXPECT_EQ(rig.modem.DialedNumber, "0123 456");
    EXPECT_EQ(rig.unit.Connections, 1);
}

TEST(TransferModem, CallBack) {
    sim::SimModemConfig cfg;
    cfg.CallBackPassword = "QUOBRAMP";
    ModemRig rig(cfg);
    rig.link.Modem.CallBack = true;
    ASSERT_TRUE(rig.line.Open());
    EXPECT_EQ(rig.link.ConnectCentral(), CommOk);
    EXPECT_TRUE(rig.modem.PasswordAccepted);
    EXPECT_NE(rig.line.Written.find("QUOBRAMP\r\xF0", 0), std::string::npos);  // CR alone, then the wake-up
}

TEST(TransferModem, CarrierWaitsEndWithModemConnected) {
    struct Case {
        const char* name;
        sim::SimModemConfig cfg;
        bool callBack;
    };
    sim::SimModemConfig noCarrier;
    noCarrier.NoCarrier = true;
    sim::SimModemConfig stays;
    stays.CallBackPassword = "QUOBRAMP";
    stays.CarrierStays = true;
    sim::SimModemConfig never;
    never.CallBackPassword = "QUOBRAMP";
    never.NoCallBack = true;
    // The link waits for the carrier after dialling, for its loss after the password, and for its
    // return when the unit calls back. Each case lets one of these waits run out, and the result
    // is the same code for the three.
    const Case cases[] = {{"no carrier after dialling", noCarrier, false},
                          {"carrier stays after the password", stays, true},
                          {"no call-back", never, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModemRig rig(c.cfg);
        rig.link.Modem.CallBack = c.callBack;
        ASSERT_TRUE(rig.line.Open());
        const int64_t start = rig.line.Time().NowMs();
        EXPECT_EQ(rig.link.ConnectCentral(), CommModemConnected);
        EXPECT_EQ(rig.unit.Connections, 0);
        // On the simulated clock even the case with several waits in a row must give up within 70
        // seconds.
        EXPECT_LT(rig.line.Time().NowMs() - start, 70000);
    }
}

TEST(TransferModem, CallBackOnlyWithModem) {
    Rig rig;
    rig.link.Modem.UseModem = false;
    // Call-back counts only together with UseModem. On a direct line the setting is ignored, and
    // the first byte written is the F0 of the wake-up.
    rig.link.Modem.CallBack = true;
    ASSERT_TRUE(rig.line.Open());
    EXPECT_EQ(rig.link.ConnectCentral(), CommOk);
    EXPECT_EQ(rig.line.Written.find("QUOBRAMP"), std::string::npos);
    EXPECT_EQ(static_cast<uint8_t>(rig.line.Written[0]), 0xF0);
}

TEST(TransferModem, CarrierStillThereSkipsDialling) {
    struct Connected : SimCentral {
        // Reports a carrier at any time, as if an earlier call were still up. Dial commands sent
        // into such a connection would reach the unit as data.
        bool Carrier(int64_t) override { return true; }
    } unit;
    FakeLine line(unit);
    TransferLink link(line, LinkSettings{});
    link.Modem.UseModem = true;
    link.Modem.PhoneNumber = "123";
    ASSERT_TRUE(line.Open());
    EXPECT_EQ(link.ConnectCentral(), CommOk);
    EXPECT_EQ(line.Written.find("ATDT"), std::string::npos);
}

TEST(TransferModem, ControlCharactersFromAFileNeverReachTheModem) {
    ModemRig rig({});
    // If the CR stayed in, the modem would take ATH as a command of its own and hang up. Only the
    // control characters are dropped, so the letters end up in the dialled number.
    rig.link.Modem.PhoneNumber = "0123\r\nATH";
    ASSERT_TRUE(rig.line.Open());
    EXPECT_EQ(rig.link.ConnectCentral(), CommOk);
    EXPECT_EQ(rig.modem.DialedNumber, "0123ATH");
}

TEST(TransferSettings, HandshakeValuesComeFromTheSettings) {
    LinkSettings s;
    s.IdentWord = "ABCDEFGH";
    s.AnswerWord = "XYZ";
    s.ChallengeMask = 0x0F;
    s.AcceptByte = 0x42;
    sim::SimCentralConfig cfg;
    // The unit gets the same values as the link, since both sides compute with the words, the mask
    // and the accept byte.
    cfg.Settings = s;
    SimCentral unit(cfg);
    FakeLine line(unit);
    TransferLink link(line, s);
    ASSERT_TRUE(line.Open());
    EXPECT_EQ(link.ConnectCentral(), CommOk);
    EXPECT_EQ(line.Written.substr(2, 8), "ABCDEFGH");
    // The second wake-up carries the ident word backwards, whatever the word is; it is derived
    // from IdentWord and has no setting of its own.
    EXPECT_EQ(line.Written.substr(12, 8), "HGFEDCBA");

    // The program with the default values does not get through to this unit.
    SimCentral other(cfg);
    FakeLine line2(other);
    TransferLink link2(line2, LinkSettings{});
    ASSERT_TRUE(line2.Open());
    // This unit does not react to the default ident word, so the link hears nothing and reports no
    // answer rather than a wrong one.
    EXPECT_EQ(link2.ConnectCentral(), CommNoAnswer);
}

}  // namespace
}  // namespace zeb
