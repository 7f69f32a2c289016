#pragma once
// A simulated central unit: plays the unit's side of the block transfer (wake-up, identification,
// challenge, blocks in acknowledged packets both ways, end byte) with a switch for each way it can fail.

#include <array>
#include <string>
#include <vector>

#include "link/LinkSettings.h"
#include "tests/support/SimByteHandler.h"

namespace zeb::sim {

enum class SimFault {
    None,
    Silent,           // never answers the wake-up                      -> 652
    PartialAnswer,    // sends only two letters of the answer word      -> 652
    WrongAnswerWord,  // answer word in other letters                   -> 653
    NoIdentReply,     // no identification reply                        -> 652
    WrongModel,       // reports another model code                     -> 666
    WrongVersion,     // reports another protocol version               -> 667
    NoAccept,         // no acceptance byte                             -> 654
    WrongAccept,      // another acceptance byte                        -> 655
    NoHeaderEcho,     // no echo of a block header or request           -> 656
    WrongHeaderEcho,  // a wrong echo                                   -> 657
    NoAck,            // no acknowledgement of a packet (upload)        -> 658
    WrongAck,         // 0xE0 instead of 0xC0 (upload)                  -> 659
    NoFinalAck,       // no acknowledgement of the closing empty packet -> 660
    WrongFinalAck,    // wrong acknowledgement of it                    -> 661
    NoEnding,         // no answer to the end byte                      -> 662
    WrongEnding,      // 0x61 for the end byte                          -> 663
    BadChecksum,      // a packet with a wrong checksum (download)      -> 658
    OverlongBlock,    // a block longer than the receive area (download) -> 650
    SilentAfterConnect,  // accepts the connection, then says nothing more
};

struct SimCentralConfig {
    LinkSettings Settings;
    int CentralModel = 3;
    uint8_t Version = 35;
    uint8_t Challenge = 0x3C;
    SimFault Fault = SimFault::None;
    int FaultConnections = -1;  // how many connections (from the first) show the fault; -1: all
    int FaultBlock = -1;        // the block that shows a block fault; -1: the first one it fits
};

class SimCentral : public ByteHandler {
public:
    explicit SimCentral(SimCentralConfig config = {});
    void OnByte(uint8_t b, SimOutput& out) override;

    SimCentralConfig Config;
    // What the unit holds: sent on a download; replaced by what a completed upload carried.
    std::array<std::vector<uint8_t>, 21> Blocks;
    // Blocks of completed uploads (those announced in the last completed one).
    std::array<bool, 21> Uploaded{};

    // Observations.
    int Connections = 0;            // first wake-ups seen
    int CompletedTransfers = 0;     // end bytes answered with the end byte
    int EndBytesSeen = 0;
    bool LastResponseOk = false;    // the challenge response matched
    int SequenceErrors = 0;         // packets with a wrong sequence nibble
    int ChecksumErrors = 0;         // packets with a wrong checksum
    std::vector<int> Headers;       // block headers and requests as received (0xA0|t, 0x80|t)
    std::vector<uint8_t> Received;  // every byte from the program
    std::vector<std::string> Packets;  // every upload packet as received (header .. checksum)
    int NaksSeen = 0;

private:
    enum class State { Idle, Woken, Identifying, Responding, Ready, UpPacket, DownEchoed, DownSending };
    bool FaultNow(SimFault f) const;
    bool BlockFault(SimFault f, int block);
    void SendDownPacket(SimOutput& out);

    State state_ = State::Idle;
    std::string window_;  // last bytes, for the wake-up words
    std::string ident_;   // identification bytes being collected
    int64_t lastByteMs_ = -1;
    bool faultUsed_ = false;  // a block fault fires once per connection
    bool aborted_ = false;    // a header went unanswered or wrongly answered in this connection

    // upload
    int upBlock_ = 0;
    int upSeq_ = 0;
    int upNeed_ = -1;  // data bytes still expected in the current packet; -1: expecting a header
    std::string upPacket_;
    int upPrevN_ = 0;
    std::array<std::vector<uint8_t>, 21> pending_;
    std::array<bool, 21> pendingSet_{};

    // download
    int downBlock_ = 0;
    bool downEchoOk_ = false;
    size_t downPos_ = 0;
    int downSeq_ = 0;
    int downLastN_ = 0;
    std::vector<uint8_t> downData_;
};

}  // namespace zeb::sim
