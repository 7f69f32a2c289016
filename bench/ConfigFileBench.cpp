// Load and save of a full model-0 configuration file, beside a plain read and write of the same bytes.
// Saves leave out the final flush to disk, which costs the same for any writer.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include "configfile/ConfigFile.h"
#include "configfile/SafeFile.h"
#include "tests/support/ConfigFixtures.h"

namespace {

using namespace zeb;

struct Files {
    Files() : folder("bench") {
        path = folder.Path("full.voz");
        bytes = EncodeInstallationFile(testing::MakeRichInstallation(0));
        testing::WriteFileBytes(path, bytes);
    }
    testing::ScratchFolder folder;
    std::string path;
    std::vector<std::uint8_t> bytes;
};

Files& Shared() {
    static Files files;
    return files;
}

class NoFlush : public SaveFileOps {
public:
    int Sync(int) override { return 0; }
};

// Reads into a page-aligned buffer, as the loader does: some processors copy a file many times slower into
// a buffer that starts a few bytes past a page boundary, which would make the plain read depend on where the
// heap happens to put it.
void PlainRead(benchmark::State& state) {
    const Files& f = Shared();
    PageBuffer buffer;
    buffer.resize(f.bytes.size());
    for (auto _ : state) {
        const int fd = ::open(f.path.c_str(), O_RDONLY);
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        ::close(fd);
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(PlainRead);

void LoadFile(benchmark::State& state) {
    const Files& f = Shared();
    Installation inst;
    AppStateRec app = testing::TestAppState();
    for (auto _ : state) {
        app.ConfigFileName = f.path;
        const LoadStatus s = LoadInstallationFile(inst, app);
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(LoadFile);

void PlainWrite(benchmark::State& state) {
    const Files& f = Shared();
    const std::string out = f.folder.Path("plain.voz");
    for (auto _ : state) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ssize_t n = ::write(fd, f.bytes.data(), f.bytes.size());
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(PlainWrite);

void SaveFile(benchmark::State& state) {
    const Files& f = Shared();
    Installation inst;
    AppStateRec app = testing::TestAppState();
    app.ConfigFileName = f.path;
    LoadInstallationFile(inst, app);
    app.ConfigFileName = f.folder.Path("saved.voz");
    NoFlush ops;
    for (auto _ : state) {
        const SaveResult r = SaveInstallationFile(inst, app, &ops);
        benchmark::DoNotOptimize(r.Status);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(SaveFile);

}  // namespace

BENCHMARK_MAIN();
