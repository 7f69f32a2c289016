// Upload an installation to the simulated unit, download it again and rebuild the installation from it.

#include <gtest/gtest.h>

#include "centraltables/CentralTables.h"
#include "link/FinishDownload.h"
#include "link/PosixSerialLine.h"
#include "link/Transfer.h"
#include "model/CodePage.h"
#include "model/Prompter.h"
#include "model/RecordCodec.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "tests/support/FakeLine.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimCentral.h"
#include "tests/support/TablesFixture.h"

namespace zeb {
namespace {

// Every record of the installation as bytes, labelled by array, for comparison.
template <class Array>
void Add(std::vector<std::pair<std::string, std::vector<uint8_t>>>& out, const char* name, const Array& a) {
    for (size_t i = 0; i < a.size(); ++i) {
        // Each record gets a byte vector of its own, which the writer fills through a reference.
        // It is moved into the list only after Encode is done, under a label such as "Rooms(3)".
        std::vector<uint8_t> bytes;
        ByteWriter w(bytes);
        Encode(w, a[i]);
        out.emplace_back(std::string(name) + "(" + std::to_string(i) + ")", std::move(bytes));
    }
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> Records(const Installation& inst) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    Add(out, "Rooms", inst.Rooms);
    Add(out, "NotConnected", inst.NotConnected);
    Add(out, "Interfaces", inst.Interfaces);
    Add(out, "Transparents", inst.Transparents);
    Add(out, "Flags", inst.Flags);
    Add(out, "TimedFunctions", inst.TimedFunctions);
    Add(out, "IfThenElses", inst.IfThenElses);
    Add(out, "Fans", inst.Fans);
    Add(out, "Motors", inst.Motors);
    Add(out, "LocalMoods", inst.LocalMoods);
    Add(out, "TimedLocalMoods", inst.TimedLocalMoods);
    Add(out, "GeneralMoods", inst.GeneralMoods);
    Add(out, "Sensors", inst.Sensors);
    Add(out, "AudioZones", inst.AudioZones);
    Add(out, "SecurityZoneNames", inst.SecurityZoneNames);
    Add(out, "Conditions", inst.Conditions);
    Add(out, "Messages", inst.Messages);
    Add(out, "Modules", inst.Modules);
    Add(out, "ProcessFunctions", inst.ProcessFunctions);
    // The single records are wrapped in arrays of one, so they pass through the same helper and
    // are labelled with index 0, as in "SystemSettings(0)".
    Add(out, "SystemSettings", std::array<SystemSettingsRec, 1>{inst.SystemSettings});
    Add(out, "ModemSettings", std::array<ModemSettingsRec, 1>{inst.ModemSettings});
    Add(out, "NoActionTimer", std::array<NoActionTimerRec, 1>{inst.NoActionTimer});
    return out;
}

void ExpectSameRecords(const Installation& got, const Installation& want) {
    const auto g = Records(got), w = Records(want);
    // The loop below uses one index for both lists, so unequal lengths must end the comparison
    // here.
    ASSERT_EQ(g.size(), w.size());
    int differences = 0;
    // Reporting stops after ten differing records, which keeps the output readable when a whole
    // table is off.
    for (size_t i = 0; i < g.size() && differences < 10; ++i)
        if (g[i].second != w[i].second) {
            ADD_FAILURE() << g[i].first << " differs";
            ++differences;
        }
}

// What the installation must be after the round trip: reset, the built blocks parsed, the flags named.
Installation Expected(const Installation& before, const CommStore& built, const AppStateRec& app) {
    // The work is done on a copy, so the caller's blocks keep their receive areas.
    CommStore received = built;
    for (auto& b : received.CommBlocks) {
        b.RxArea.Clear();
        // This plays the part of a faultless line: the first Len bytes of what was sent become
        // what was received, and the rest stays as Clear left it.
        std::copy(b.TxArea.Data.begin(), b.TxArea.Data.begin() + b.TxArea.Len, b.RxArea.Data.begin());
    }
    Installation want = before;
    // The reset has to come before the parsing, or it would wipe what the blocks have just filled
    // in.
    ResetInstallation(want, app);
    ParseAllTables(received, want);
    // Flag names are set after parsing and numbered from 0, so flag 5 is called text 77 followed
    // by " 5".
    for (int i = 0; i < want.ModelLimits.MaxFlags; ++i)
        want.Flags[static_cast<size_t>(i)].Name = Utf8ToRaw(GetText(77) + " " + std::to_string(i));
    return want;
}

// Upload `source`, then download into `target` (an installation with other contents) and finish.
void RoundTrip(SerialLine& line, sim::SimCentral& unit, int model, Installation& target, CommStore& built) {
    (void)unit;
    // The callers build target with 9 where this uses 3, so contents left over from target can be
    // told from contents that came over the line.
    const Installation source = zebtest::FullInstallation(model, 3);
    BuildAllTables(built, source);
    TransferLink link(line, LinkSettings{});
    link.CentralModel = model;
    // A failed ASSERT leaves this helper only; the calling test still goes on to its comparison,
    // which may then fail as well.
    ASSERT_EQ(link.SendInstallation(built), 0);

    CommStore store;
    // The callback builds its blocks from target and not from source, so the uploaded contents can
    // reach store only by way of the unit and the line.
    ASSERT_EQ(link.ReceiveInstallation(store, -1, [&](CommStore& s) { BuildAllTables(s, target); }), 0);
    AppStateRec app;
    // The tests give Expected the same baud rate, because both sides are finished or reset with
    // these application settings.
    app.IniBaudRate = 19200;
    FinishDownload(store, target, app);
}

TEST(DownloadRoundTrip, EveryModelComesBackAsTheBlocksCarryIt) {
    for (int model = 0; model <= 4; ++model) {
        // The model number is added to every failure message inside the loop, which otherwise
        // would not show which pass failed.
        SCOPED_TRACE(model);
        sim::SimCentralConfig cfg;
        cfg.CentralModel = model;
        sim::SimCentral unit(cfg);
        sim::FakeLine line(unit);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        Installation target = zebtest::FullInstallation(model, 9);
        // RoundTrip overwrites target, so the state that Expected starts from has to be copied
        // first.
        const Installation before = target;
        CommStore built;
        RoundTrip(line, unit, model, target, built);
        AppStateRec app;
        app.IniBaudRate = 19200;
        // By now built holds the blocks of the uploaded installation, filled in by RoundTrip, and
        // Expected works out from them what should have come back.
        ExpectSameRecords(target, Expected(before, built, app));
        // the received installation carries none of what the blocks leave out
        EXPECT_EQ(target.ModemSettings.InitString.TrimmedString(), "ATZ0");
        EXPECT_EQ(target.Flags[1].Name.TrimmedString(), Utf8ToRaw(GetText(77) + " 1"));
        EXPECT_TRUE(prompter.Boxes.empty());
    }
}

// The round trip is the same as above, but the bytes pass through a pseudo terminal and the POSIX
// line class in place of FakeLine, for model 3 alone.
TEST(DownloadRoundTrip, OverAPseudoTerminal) {
    sim::SimCentral unit;
    sim::PtyPeer peer(unit);
    // The peer has to be running before its slave path is opened as the serial line.
    ASSERT_TRUE(peer.Start());
    PosixSerialLine line(peer.SlavePath(), 19200);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    Installation target = zebtest::FullInstallation(3, 9);
    const Installation before = target;
    CommStore built;
    RoundTrip(line, unit, 3, target, built);
    AppStateRec app;
    app.IniBaudRate = 19200;
    ExpectSameRecords(target, Expected(before, built, app));
}

}  // namespace
}  // namespace zeb
