// Upload of a full model-0 installation to the simulated central unit over a pseudo-terminal paced at
// 19,200 baud, beside the least time the protocol allows: every byte on the wire (both ways) at 10 bits,
// plus the pauses the protocol itself makes (three of 1 s while connecting, 100 ms before each block).

#include <benchmark/benchmark.h>

#include <chrono>

#include "centraltables/CentralTables.h"
#include "link/PosixSerialLine.h"
#include "link/Transfer.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimCentral.h"
#include "tests/support/TablesFixture.h"

namespace {

using namespace zeb;

constexpr long Baud = 19200;

// Bytes on the wire for a send of the store, program and unit together.
long WireBytes(const CommStore& store) {
    long bytes = 24 + 10;  // wake-ups, identification and response; answer word, reply and acceptance
    for (int t = 0; t <= 20; ++t) {
        if (t == 18) continue;
        const long len = store.CommBlocks[static_cast<size_t>(t)].TxArea.Len;
        const long packets = len / 15 + 1;
        bytes += 2;                  // header and its echo
        bytes += len + 2 * packets;  // packet headers, data and checksums
        bytes += packets;            // acknowledgements
    }
    return bytes + 2;  // end byte and its answer
}

void BM_UploadModel0At19200(benchmark::State& state) {
    CommStore store;
    BuildAllTables(store, zebtest::FullInstallation(0));
    const long wire = WireBytes(store);
    const double leastSeconds = wire * 10.0 / Baud + 3.0 + 20 * 0.1;

    for (auto _ : state) {
        sim::SimCentralConfig cfg;
        cfg.CentralModel = 0;
        sim::SimCentral unit(cfg);
        sim::PtyPeer peer(unit, Baud);
        if (!peer.Start()) {
            state.SkipWithError("no pseudo-terminal");
            return;
        }
        PosixSerialLine line(peer.SlavePath(), Baud);
        TransferLink link(line, LinkSettings{});
        link.CentralModel = 0;
        const auto start = std::chrono::steady_clock::now();
        const int result = link.SendInstallation(store);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (result != 0) {
            state.SkipWithError("upload failed");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["seconds"] = seconds;
        state.counters["least_seconds"] = leastSeconds;
        state.counters["over_least_pct"] = (seconds / leastSeconds - 1.0) * 100.0;
        state.counters["wire_bytes"] = static_cast<double>(wire);
    }
}
BENCHMARK(BM_UploadModel0At19200)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
