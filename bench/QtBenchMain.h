#pragma once
// The main() of the benchmarks that need Qt: a QApplication (offscreen unless a display is set), then
// Google Benchmark with the command line.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

inline int RunQtBenchmarks(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
