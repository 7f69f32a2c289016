// voztool live DEVICE SECONDS [MODEL]: runs the live link and the live-state poll on DEVICE (a serial
// device or a pseudo-terminal) for SECONDS seconds and prints every event of the link as one line, e.g.
// "Relay 5 1". The poll sweeps the ranges of MODEL (0..4, default 0) at 19200 baud.

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <string>

#include "link/LivePoll.h"
#include "link/ui/LiveLink.h"
#include "link/ui/LivePollTimer.h"
#include "model/Models.h"
#include "tests/tools/voztool/Voztool.h"

namespace {

bool ParseInt(const std::string& s, int lo, int hi, int& out) {
    try {
        size_t used = 0;
        const int v = std::stoi(s, &used);
        if (used != s.size() || v < lo || v > hi) return false;
        out = v;
        return true;
    } catch (...) {
        return false;
    }
}

int RunLive(const voztool::Args& args) {
    int seconds = 0;
    int model = 0;
    if (args.size() < 2 || args.size() > 3 || !ParseInt(args[1], 1, 86400, seconds) ||
        (args.size() == 3 && !ParseInt(args[2], 0, 4, model))) {
        std::fprintf(stderr, "usage: voztool live DEVICE SECONDS [MODEL]\n");
        return 2;
    }
    int argc = 1;
    char name[] = "voztool";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    const QString device = QString::fromStdString(args[0]);
    zeb::LiveLink link;
    link.SetPortResolver([device](int) { return device; });
    QObject::connect(&link, &zeb::LiveLink::EventRaised, [](const zeb::LiveEvent& e) {
        std::printf("%s\n", zeb::FormatLiveEvent(e).c_str());
        std::fflush(stdout);
    });

    zeb::LivePollState state;
    QObject::connect(&link, &zeb::LiveLink::EventRaised, [&](const zeb::LiveEvent& e) {
        if (zeb::CountsAsLiveReply(e)) state.LiveReplySeen = true;
    });
    const auto& limits = zeb::ModelCapacities[static_cast<size_t>(model)];
    zeb::LivePollSettings settings;
    settings.Port = 1;
    settings.BaudRate = 19200;
    settings.MaxRelays = limits.MaxRelays;
    settings.MaxDimmers = limits.MaxDimmers;
    settings.MaxConditions = limits.MaxConditions;
    settings.MaxFlags = limits.MaxFlags;
    zeb::LivePollTimer poll(link, state, [&] { return settings; });
    poll.SetEnabled(true);
    poll.Step();
    if (!link.IsOpen()) {
        std::fprintf(stderr, "voztool live: cannot open %s\n", args[0].c_str());
        return 1;
    }
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    poll.SetEnabled(false);
    link.EndComm();
    return 0;
}

}  // namespace

VOZTOOL_COMMAND(live, "live DEVICE SECONDS [MODEL]", RunLive);
