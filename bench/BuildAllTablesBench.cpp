// BuildAllTables on a full MAGNORA installation (every block, both reverse indexes).

#include <benchmark/benchmark.h>

#include "centraltables/CentralTables.h"
#include "tests/support/TablesFixture.h"

static void BM_BuildAllTablesFullModel0(benchmark::State& state) {
    const zeb::Installation inst = zebtest::FullInstallation(0, 3);
    zeb::CommStore store;
    for (auto _ : state) {
        zeb::BuildAllTables(store, inst);
        benchmark::DoNotOptimize(store.CommTotalBytes);
    }
}
BENCHMARK(BM_BuildAllTablesFullModel0)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
