/*
 * Plays the unit's side of a transfer as a state machine driven one byte at a time by OnByte. Two
 * wake-up words, three identification bytes and a challenge response lead to Ready, where a header
 * byte starts an upload or a download and 0x60 ends the connection. Uploaded blocks collect in
 * pending_ and reach Blocks only when the end byte is answered normally. Downloads send one packet
 * per acknowledgement through SendDownPacket. Faults are asked for at the point where they apply,
 * through FaultNow for the connection and BlockFault for a single block.
 */
#include "tests/support/SimCentral.h"

#include <algorithm>

namespace zeb::sim {

namespace {
constexpr int GapResetMs = 1500;  // silence after which the unit forgets a half-done exchange
}

SimCentral::SimCentral(SimCentralConfig config) : Config(std::move(config)) {}

// Connections is raised at the first wake-up word, before a fault is tested, so the first
// connection counts as 1. With FaultConnections = 1, connection 1 shows the fault and connection 2
// behaves normally.
bool SimCentral::FaultNow(SimFault f) const {
    if (Config.Fault != f) return false;
    return Config.FaultConnections < 0 || Connections <= Config.FaultConnections;
}

// Answering true uses the fault up, so call this only where the fault is then carried out. A block
// that FaultBlock excludes leaves it unused for a later one.
bool SimCentral::BlockFault(SimFault f, int block) {
    if (!FaultNow(f) || faultUsed_) return false;
    if (Config.FaultBlock >= 0 && Config.FaultBlock != block) return false;
    faultUsed_ = true;
    return true;
}

void SimCentral::OnByte(uint8_t b, SimOutput& out) {
    const int64_t now = out.NowMs();
    Received.push_back(b);
    // Idle, Woken and Ready are exempt, so the program may pause between blocks for any time. The
    // test runs before the window is updated, which lets a new wake-up be recognised after a
    // packet was cut off.
    if (lastByteMs_ >= 0 && now - lastByteMs_ > GapResetMs && state_ != State::Idle && state_ != State::Woken &&
        state_ != State::Ready)
        state_ = State::Idle;
    lastByteMs_ = now;

    const LinkSettings& s = Config.Settings;
    // The length 2 is needed because the zero byte would otherwise end the literal early.
    const std::string wake1 = std::string("\xF0\x00", 2) + s.IdentWord;
    const std::string wake2 = std::string("\xF0\xFF", 2) + s.ReversedIdentWord();
    const bool dataState = state_ == State::UpPacket || state_ == State::DownEchoed || state_ == State::DownSending;
    // Block data may happen to contain a wake-up word, so bytes of the data states stay out of the
    // window. The window keeps the last 10 bytes and is compared whole, so a longer wake-up word
    // would never match.
    if (!dataState) {
        window_ += static_cast<char>(b);
        if (window_.size() > 10) window_.erase(0, window_.size() - 10);
        if (window_ == wake1) {
            // A first wake-up word restarts the exchange from any state but the data states.
            // Clearing pendingSet_ keeps blocks of an abandoned upload from being stored by the
            // next end byte.
            ++Connections;
            faultUsed_ = false;
            aborted_ = false;
            pendingSet_.fill(false);
            state_ = State::Woken;
            window_.clear();
            return;
        }
    }

    switch (state_) {
        case State::Idle:
            return;
        case State::Woken:
            if (window_ == wake2) {
                window_.clear();
                state_ = State::Identifying;
                ident_.clear();
                if (FaultNow(SimFault::Silent)) {
                    state_ = State::Idle;
                } else if (FaultNow(SimFault::PartialAnswer)) {
                    out.Send(s.AnswerWord.substr(0, 2));
                    state_ = State::Idle;
                } else if (FaultNow(SimFault::WrongAnswerWord)) {
                    std::string w = s.AnswerWord;
                    // Choosing between two letters guarantees a change even when the third letter
                    // is already A.
                    w[2] = static_cast<char>(w[2] == 'A' ? 'B' : 'A');
                    out.Send(w);
                } else {
                    out.Send(s.AnswerWord);
                }
            }
            return;
        case State::Identifying: {
            ident_ += static_cast<char>(b);
            // The three identification bytes are counted but not compared with anything.
            if (ident_.size() < 3) return;
            if (FaultNow(SimFault::NoIdentReply)) {
                state_ = State::Idle;
                return;
            }
            uint8_t model = ModelCode(Config.CentralModel);
            if (FaultNow(SimFault::WrongModel)) model = static_cast<uint8_t>(model ^ 0xFF);
            const uint8_t version = FaultNow(SimFault::WrongVersion) ? static_cast<uint8_t>(Config.Version + 1) : Config.Version;
            // The model code goes out twice, and the last byte is the challenge that the next
            // received byte must answer.
            out.Send(Bytes({model, model, version, 1, 0, Config.Challenge}));
            state_ = State::Responding;
            return;
        }
        case State::Responding: {
            LastResponseOk = b == ChallengeResponse(Config.Challenge, s.ChallengeMask);
            window_.clear();
            // The unit becomes Ready even after a wrong response; the program learns of the
            // refusal from the inverted acceptance byte.
            state_ = State::Ready;
            if (FaultNow(SimFault::NoAccept)) return;
            uint8_t accept = s.AcceptByte;
            if (!LastResponseOk || FaultNow(SimFault::WrongAccept)) accept = static_cast<uint8_t>(accept ^ 0xFF);
            out.Send(Bytes({accept}));
            if (FaultNow(SimFault::SilentAfterConnect)) state_ = State::Idle;
            return;
        }
        case State::Ready: {
            if (b == 0x60) {
                ++EndBytesSeen;
                state_ = State::Idle;
                // This return and the two ending faults come before the copy below, so Blocks
                // keeps its old contents in those cases.
                if (aborted_) return;  // the program gave up on a block: no answer expected
                if (FaultNow(SimFault::NoEnding)) return;
                if (FaultNow(SimFault::WrongEnding)) {
                    out.Send(Bytes({0x61}));
                    return;
                }
                for (int t = 0; t < 21; ++t)
                    if (pendingSet_[static_cast<size_t>(t)]) {
                        Blocks[static_cast<size_t>(t)] = pending_[static_cast<size_t>(t)];
                        Uploaded[static_cast<size_t>(t)] = true;
                    }
                ++CompletedTransfers;
                out.Send(Bytes({0x60}));
                return;
            }
            // The top three bits give the direction and the low five the block: 0xA3 uploads block
            // 3, 0x83 downloads it. Numbers above 20 are ignored, since the arrays hold 21 blocks.
            const int t = b & 0x1F;
            if ((b & 0xE0) == 0xA0 && t <= 20) {
                Headers.push_back(b);
                if (BlockFault(SimFault::NoHeaderEcho, t)) {
                    faultUsed_ = false;  // both tries go unanswered
                    aborted_ = true;
                    return;
                }
                if (BlockFault(SimFault::WrongHeaderEcho, t)) {
                    // Re-arming the fault spoils the answer to a repeated header too, and the
                    // state stays Ready to receive it.
                    faultUsed_ = false;
                    aborted_ = true;
                    out.Send(Bytes({static_cast<uint8_t>(b ^ 0x01)}));
                    return;
                }
                out.Send(Bytes({b}));
                state_ = State::UpPacket;
                upBlock_ = t;
                upSeq_ = 0;
                upNeed_ = -1;
                // Starting at 0 makes an empty first packet count as an ordinary packet of an
                // empty block, not as a closing one.
                upPrevN_ = 0;
                pending_[static_cast<size_t>(t)].clear();
                return;
            }
            if ((b & 0xE0) == 0x80 && t <= 20) {
                Headers.push_back(b);
                if (BlockFault(SimFault::NoHeaderEcho, t)) {
                    faultUsed_ = false;
                    aborted_ = true;
                    return;
                }
                downEchoOk_ = !BlockFault(SimFault::WrongHeaderEcho, t);
                // After a wrong echo the unit still goes to DownEchoed, where 0xC0 leads back to
                // Ready without any data being sent.
                if (!downEchoOk_) {
                    faultUsed_ = false;
                    aborted_ = true;
                }
                out.Send(Bytes({downEchoOk_ ? b : static_cast<uint8_t>(b ^ 0x01)}));
                downBlock_ = t;
                state_ = State::DownEchoed;
            }
            return;
        }
        case State::UpPacket: {
            upPacket_ += static_cast<char>(b);
            // The header's low nibble is the data count and its high nibble the sequence number.
            // Header 0x02 sets upNeed_ to 2; two data bytes bring it to 0, and the third byte is
            // taken as the checksum.
            if (upNeed_ < 0) {
                upNeed_ = b & 15;
                upPacket_ = std::string(1, static_cast<char>(b));
                return;
            }
            if (upNeed_ > 0) {
                --upNeed_;
                return;
            }
            // checksum byte
            Packets.push_back(upPacket_);
            const uint8_t header = static_cast<uint8_t>(upPacket_[0]);
            const int n = header & 15;
            unsigned sum = 0;
            for (size_t i = 0; i + 1 < upPacket_.size(); ++i) sum += static_cast<uint8_t>(upPacket_[i]);
            upNeed_ = -1;
            // Errors are only counted: the data is still stored and acknowledged, so a test reads
            // the counters to find them. The sequence nibble wraps, so the 17th packet carries 0
            // again.
            if ((sum & 0xFF) != b) ++ChecksumErrors;
            if ((header >> 4) != (upSeq_ & 15)) ++SequenceErrors;
            ++upSeq_;
            auto& data = pending_[static_cast<size_t>(upBlock_)];
            for (int i = 1; i <= n; ++i) data.push_back(static_cast<uint8_t>(upPacket_[static_cast<size_t>(i)]));
            // A packet with fewer than 15 bytes ends a block, so 30 bytes travel as 15, 15 and 0.
            // That empty last packet has its own acknowledgement faults. upPrevN_ must be updated
            // after this test.
            const bool closing = n == 0 && upPrevN_ == 15;
            upPrevN_ = n;
            if (n < 15) {
                state_ = State::Ready;
                pendingSet_[static_cast<size_t>(upBlock_)] = true;
            }
            if (closing) {
                if (BlockFault(SimFault::NoFinalAck, upBlock_)) return;
                if (BlockFault(SimFault::WrongFinalAck, upBlock_)) {
                    out.Send(Bytes({0xE0}));
                    return;
                }
            } else {
                if (BlockFault(SimFault::NoAck, upBlock_)) return;
                if (BlockFault(SimFault::WrongAck, upBlock_)) {
                    out.Send(Bytes({0xE0}));
                    return;
                }
            }
            out.Send(Bytes({0xC0}));
            return;
        }
        case State::DownEchoed:
            if (b != 0xC0) {
                state_ = State::Idle;
                return;
            }
            if (!downEchoOk_) {
                state_ = State::Ready;
                return;
            }
            // Sending works on a copy, which the overlong fault can replace without touching
            // Blocks.
            downData_ = Blocks[static_cast<size_t>(downBlock_)];
            if (BlockFault(SimFault::OverlongBlock, downBlock_)) downData_.assign(10020, 0x11);
            downPos_ = 0;
            downSeq_ = 0;
            state_ = State::DownSending;
            SendDownPacket(out);
            return;
        case State::DownSending:
            if (b == 0xE0) {
                ++NaksSeen;
                state_ = State::Idle;
                return;
            }
            if (b != 0xC0) {
                state_ = State::Idle;
                return;
            }
            // This 0xC0 acknowledges the last packet sent. If that was short the block is
            // complete; if it was full another follows, empty when no data is left.
            if (downLastN_ < 15) {
                state_ = State::Ready;
                return;
            }
            SendDownPacket(out);
            return;
    }
}

// For a 20-byte block the second packet has n = 5 and sequence 1, so its header is 0x15. An empty
// block gives header 0 and checksum 0.
void SimCentral::SendDownPacket(SimOutput& out) {
    const int n = static_cast<int>(std::min<size_t>(15, downData_.size() - downPos_));
    const uint8_t header = static_cast<uint8_t>(((downSeq_ & 15) << 4) | n);
    std::string p(1, static_cast<char>(header));
    unsigned sum = header;
    for (int i = 0; i < n; ++i) {
        const uint8_t d = downData_[downPos_ + static_cast<size_t>(i)];
        p += static_cast<char>(d);
        sum += d;
    }
    uint8_t checksum = static_cast<uint8_t>(sum & 0xFF);
    // XOR with a nonzero value always changes the checksum.
    if (BlockFault(SimFault::BadChecksum, downBlock_)) checksum = static_cast<uint8_t>(checksum ^ 0x5A);
    p += static_cast<char>(checksum);
    downPos_ += static_cast<size_t>(n);
    ++downSeq_;
    downLastN_ = n;
    out.Send(p);
}

}  // namespace zeb::sim
