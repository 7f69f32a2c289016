/*
 * Collects bytes into frames, checks them and answers from the States table. OnByte finds the
 * frame's end by its length byte and passes it to Handle, which records, updates States and
 * answers through Reply. Reply applies the configured delay, split or spoiled checksum.
 */
#include "tests/support/SimLive.h"

namespace zeb::sim {

std::string LiveFrameBytes(std::initializer_list<int> payload) {
    std::string f;
    f += '\x02';
    // The length counts itself, the payload and the checksum. Payload {1} becomes 02 03 01 06,
    // where 2 + 3 + 1 = 6.
    f += static_cast<char>(payload.size() + 2);
    for (int v : payload) f += static_cast<char>(v);
    unsigned sum = 0;
    for (char c : f) sum += static_cast<uint8_t>(c);
    f += static_cast<char>(sum & 0xFF);
    return f;
}

SimLive::SimLive() = default;

void SimLive::OnByte(uint8_t b, SimOutput& out) {
    if (frame_.empty()) {
        if (b == 0x02) frame_ += static_cast<char>(b);
        return;
    }
    frame_ += static_cast<char>(b);
    const auto len = static_cast<uint8_t>(frame_[1]);
    // A frame is one byte longer than its length byte says. The minimum of 3 keeps the payload
    // size in Handle from going negative when the length is 0 or 1.
    if (frame_.size() >= 3 && frame_.size() > len) {
        const std::string frame = std::move(frame_);
        frame_.clear();
        Frames.push_back(frame);
        Handle(frame, out);
    }
}

void SimLive::Reply(std::string frame, SimOutput& out) {
    if (Config.CorruptReplies > 0) {
        --Config.CorruptReplies;
        frame.back() = static_cast<char>(frame.back() + 1);
    }
    ++RepliesSent;
    if (Config.SplitAt > 0 && Config.SplitAt < static_cast<int>(frame.size())) {
        out.Send(frame.substr(0, static_cast<size_t>(Config.SplitAt)), Config.ReplyDelayMs);
        // Both delays count from now, so the second piece must include the reply delay as well.
        out.Send(frame.substr(static_cast<size_t>(Config.SplitAt)), Config.ReplyDelayMs + Config.SplitPauseMs);
    } else {
        out.Send(frame, Config.ReplyDelayMs);
    }
}

void SimLive::Handle(const std::string& frame, SimOutput& out) {
    unsigned sum = 0;
    for (size_t i = 0; i + 1 < frame.size(); ++i) sum += static_cast<uint8_t>(frame[i]);
    const bool checksumOk = (sum & 0xFF) == static_cast<uint8_t>(frame.back());
    if (!checksumOk) ++BadChecksums;
    const int payload = static_cast<int>(frame.size()) - 3;
    auto at = [&](int i) { return static_cast<int>(static_cast<uint8_t>(frame[static_cast<size_t>(2 + i)])); };
    const int command = payload >= 1 ? at(0) : -1;
    // Recorded before the Silent test, so queries stay visible to a test while the unit says
    // nothing.
    if (command == 2 && payload == 3 && checksumOk) Queries.emplace_back(at(1), at(2));
    if (Config.Silent) return;
    if (!checksumOk) return Reply(LiveFrameBytes({1}), out);
    if (command == 2) {
        if (payload != 3) return Reply(LiveFrameBytes({3}), out);
        const int kind = at(1), number = at(2);
        if (Config.AckOnly) return Reply(LiveFrameBytes({0}), out);
        return Reply(LiveFrameBytes({8, kind, number, States[kind][number]}), out);
    }
    if (command == 1) {
        if (payload != 4) return Reply(LiveFrameBytes({3}), out);
        const int kind = at(1), number = at(2), state = at(3);
        Reply(LiveFrameBytes({0}), out);
        if (Config.AckOnly || kind == 52) return;  // a key press changes no reported state here
        uint8_t& s = States[kind][number];
        // Kind 2 arrives in percent and is kept as a level byte: 50 becomes 127. Kind 1 with state
        // 255 toggles between 0 and 1.
        if (kind == 2) s = static_cast<uint8_t>(state <= 100 ? 255 * state / 100 : 3);
        else if (state == 255 && kind == 1) s = s != 0 ? 0 : 1;
        else s = static_cast<uint8_t>(state);
        return Reply(LiveFrameBytes({8, kind, number, s}), out);
    }
    Reply(LiveFrameBytes({2}), out);
}

}  // namespace zeb::sim
