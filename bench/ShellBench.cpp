// The configuration program's start and its installation tree on a full MAGNORA installation: from the
// start procedure to the shown main window with a file named on the command line, and one rebuild of the
// tree. Run by hand: build/bench/bench_ShellBench (offscreen unless a display is set).

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

#include "bench/QtBenchMain.h"
#include "configfile/ConfigFile.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "shell/BrindelMain.h"
#include "shell/FrmBrindel.h"
#include "shell/InstallationTree.h"
#include "shell/ProgramData.h"
#include "shell/ShellHooks.h"
#include "tests/support/TablesFixture.h"

namespace {

void BM_StartWithFullFile(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
    {
        QFile f(dir.filePath("Brindel.ini"));
        f.open(QIODevice::WriteOnly);
        f.write("[Global]\nLanguage=0\n");
    }
    zeb::Installation inst = zebtest::FullInstallation(0);
    zeb::AppStateRec app;
    app.ConfigFileName = dir.filePath("full.voz").toStdString();
    zeb::SaveInstallationFile(inst, app);
    zeb::Hooks().PollLiveStates = [] {};
    zeb::RecordingPrompter prompter;
    zeb::ScopedPrompter scoped(prompter);
    for (auto _ : state) {
        auto data = std::make_unique<zeb::ProgramData>();
        auto w = zeb::Main(*data, {"zeb263", QString::fromStdString(app.ConfigFileName)});
        benchmark::DoNotOptimize(w.get());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWithFullFile)->Unit(benchmark::kMillisecond);

void BM_TreeOfFullInstallation(benchmark::State& state) {
    zeb::ApplyLanguage(zeb::TableMode{});
    auto inst = std::make_unique<zeb::Installation>(zebtest::FullInstallation(0));
    QTreeWidget outl;
    zeb::InstallationTree::Callbacks cb;
    cb.PumpEvents = [] { QCoreApplication::processEvents(); };
    bool noEnd = false;
    cb.ShowNoEnd = [&noEnd](const QString&) { noEnd = true; };
    cb.RequestCancel = [] {};
    int nodes = 0;
    for (auto _ : state) {
        zeb::InstallationTree tree(*inst, outl, cb);
        tree.DrawOutputs();
        nodes = tree.TreeNodeCount();
    }
    state.counters["nodes"] = nodes;
    state.counters["depth_message"] = noEnd ? 1 : 0;
}
BENCHMARK(BM_TreeOfFullInstallation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
