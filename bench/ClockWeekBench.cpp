// The clock tool's week view on a full clock table (100 lines, every one repeating): one drag step as the
// mouse move does it (the line moved, its markers placed again, the week area painted offscreen) and a
// full redraw (date rules, every marker, the whole view painted). A drag step must stay well under 16 ms
// for the marker to follow the pointer smoothly. Run by hand: build/bench/bench_ClockWeekBench.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

#include "clocktool/ui/ClockWeekWidget.h"
#include "model/Installation.h"
#include "model/NameTables.h"
#include "tests/support/ClockFixtures.h"
#include "tests/support/TablesFixture.h"

namespace {

using namespace std::chrono;

struct FullWeek {
    std::unique_ptr<zeb::Installation> inst = std::make_unique<zeb::Installation>(zebtest::FullInstallation(0));
    zeb::ClockData data;
    std::unique_ptr<zeb::ClockWeekWidget> view;
    QImage canvas{zeb::ClockWeekWidget::Width, zeb::ClockWeekWidget::Height, QImage::Format_ARGB32_Premultiplied};

    FullWeek() {
        zeb::ApplyLanguage(zeb::TableMode{});
        inst->ModelLimits.MaxClockLines = 100;
        inst->SystemSettings.Workdays = {1, 1, 1, 1, 1, 0, 0};
        // Every line repeats: daily, on workdays, on weekend days, every few hours or minutes, weekly,
        // across all five tables, at times spread over the day.
        const int kinds[] = {3, 6, 7, 2, 1, 4, 3, 5};
        for (int i = 0; i < 100; ++i) {
            const int repeat = kinds[i % 8];
            const int count = repeat == 1 ? 15 : (repeat == 2 ? 3 : 1);
            data.ClockTable[static_cast<std::size_t>(i)] = zeb::testing::MakeClockLine(
                1 + i % 2, 1 + i % 20, i % 3 == 0 ? 0 : 255, i % 5, repeat, count,
                local_days{2026y / 12 / 16} + hours{(i * 7) % 24} + minutes{(i * 13) % 60});
        }
        view = std::make_unique<zeb::ClockWeekWidget>(data, *inst);
        view->SetClock([] { return local_days{2026y / 12 / 17} + hours{9}; });
        view->ScrWeeks_Change();
    }
    void Send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* area = view->WeekArea();
        QMouseEvent e(type, pos, area->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
    }
};

void BM_DragStep(benchmark::State& state) {
    FullWeek w;
    // Grab the first shown repeat marker and drag its line to and fro across the week.
    QPointF grab;
    for (const zeb::ClockMarker& m : w.view->Week().KlokR())
        if (m.Visible) {
            grab = QPointF(m.Left() + zeb::MarkerTipX, m.Top + zeb::MarkerTipY);
            break;
        }
    w.Send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    if (w.data.DragLine == 0) state.SkipWithError("no line under the pointer");
    QImage area(zeb::WeekAreaWidth, zeb::WeekAreaHeight, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        const QPointF to(25 + (step * 37) % 470, 40 + 70 * (step % 7));
        ++step;
        w.Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        QPainter p(&area);
        w.view->WeekArea()->render(&p);
        p.end();
        benchmark::DoNotOptimize(area.bits());
    }
    w.Send(QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    state.counters["markers"] = w.view->Week().RepeatMarkersUsed();
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

void BM_FullRedraw(benchmark::State& state) {
    FullWeek w;
    for (auto _ : state) {
        w.view->ScrWeeks_Change();
        QPainter p(&w.canvas);
        w.view->render(&p);
        p.end();
        benchmark::DoNotOptimize(w.canvas.bits());
    }
    state.counters["markers"] = w.view->Week().RepeatMarkersUsed();
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
