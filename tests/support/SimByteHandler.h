#pragma once
// What a simulated device on the other end of a serial line is made of: a handler that is given every byte
// the program writes, at the moment it arrives, and answers through a SimOutput. The same handler runs
// over a pseudo-terminal (PtyPeer, real time) or inside a FakeLine (simulated time). Devices that speak
// other protocols on the same line plug in as further handlers.

#include <cstdint>
#include <string>

namespace zeb::sim {

class SimOutput {
public:
    virtual ~SimOutput() = default;
    // Sends bytes to the program, starting delayMs after now.
    virtual void Send(const std::string& bytes, int delayMs = 0) = 0;
    // The time (ms) at which the byte being handled arrived.
    virtual int64_t NowMs() = 0;
};

class ByteHandler {
public:
    virtual ~ByteHandler() = default;
    virtual void OnByte(uint8_t b, SimOutput& out) = 0;
    // The carrier-detect state the program sees at time nowMs (a modem); no carrier by default.
    virtual bool Carrier(int64_t nowMs) {
        (void)nowMs;
        return false;
    }
};

inline std::string Bytes(std::initializer_list<uint8_t> b) { return std::string(b.begin(), b.end()); }

}  // namespace zeb::sim
