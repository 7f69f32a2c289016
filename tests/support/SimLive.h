#pragma once
// The live-link side of a simulated central unit: answers each query with a state report, each set with
// an acknowledgement and a state report, a frame with a wrong checksum with error 1 and an unknown command
// with error 2. It can fall silent and come back, answer with acknowledgements only, delay its replies,
// send a reply in two pieces with a pause between them, and spoil the checksum of its next reply.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/SimByteHandler.h"

namespace zeb::sim {

struct SimLiveConfig {
    bool Silent = false;        // receives and records, answers nothing
    bool AckOnly = false;       // answers queries and sets with an acknowledgement only
    int ReplyDelayMs = 0;       // pause before each reply
    int SplitAt = 0;            // > 0: send the first SplitAt bytes of each reply, the rest SplitPauseMs later
    int SplitPauseMs = 0;
    int CorruptReplies = 0;     // so many next replies go out with a wrong checksum
};

// The bytes of a frame with this payload (start byte, length, payload, checksum).
std::string LiveFrameBytes(std::initializer_list<int> payload);

class SimLive : public ByteHandler {
public:
    SimLive();
    void OnByte(uint8_t b, SimOutput& out) override;

    SimLiveConfig Config;

    // The unit's states by kind and number, as a state report carries them (dimmers as level bytes).
    std::array<std::array<uint8_t, 256>, 256> States{};

    // Observations: every complete frame received (as bytes), the queries in arrival order (kind, number),
    // the replies sent, and the frames refused for their checksum.
    std::vector<std::string> Frames;
    std::vector<std::pair<int, int>> Queries;
    int RepliesSent = 0;
    int BadChecksums = 0;

private:
    void Reply(std::string frame, SimOutput& out);
    void Handle(const std::string& frame, SimOutput& out);

    std::string frame_;  // the frame being collected ("" while idle)
};

}  // namespace zeb::sim
