// voztool clock FILE.clk: reads a clock file and prints its format flag and model, then one line per
// clock line (all 100):
//   line hh:mm dd.mm.yy table T repeat R xC kind K number N level L next X head H
// A file that is not a clock file or is damaged prints nothing and fails.
#include <cstdio>
#include <string>

#include "clocktool/ClockFile.h"
#include "model/Installation.h"
#include "model/ModelSetup.h"
#include "tests/tools/voztool/Voztool.h"

namespace voztool {

namespace {

int RunClock(const Args& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: voztool clock FILE.clk\n");
        return 2;
    }
    zeb::Installation inst;
    zeb::SetModel(inst, 0);
    zeb::ClockData data;
    data.ClockState.ClkFileName = args[0];
    const zeb::ClkReadResult r = zeb::ReadClkFile(data, inst);
    if (r.Status != zeb::ClkReadStatus::Read) {
        std::fprintf(stderr, "voztool: %s was not read%s%s\n", args[0].c_str(), r.ErrorText.empty() ? "" : ": ",
                     r.ErrorText.c_str());
        return 1;
    }
    std::string out = "flag " + std::to_string(data.ClockState.ClkFormatFlag) + " model " +
                      std::to_string(inst.CentralModel) + " lines " + std::to_string(inst.ModelLimits.MaxClockLines) +
                      "\n";
    char buf[160];
    for (std::size_t i = 0; i < zeb::ClockTableSize; ++i) {
        const zeb::ClockLine& l = data.ClockTable[i];
        std::snprintf(buf, sizeof buf,
                      "%zu %02u:%02u %02u.%02u.%02u table %u repeat %u x%u kind %u number %u level %u next %u head %u\n",
                      i, unsigned{l.Hour}, unsigned{l.Minute}, unsigned{l.Day}, unsigned{l.Month}, unsigned{l.Year},
                      unsigned{l.Table}, unsigned{l.RepeatKind}, unsigned{l.RepeatCount}, unsigned{l.Kind},
                      unsigned{l.Number}, unsigned{l.Level}, unsigned{l.Next}, unsigned{l.Head});
        out += buf;
    }
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

VOZTOOL_COMMAND(clock, "clock FILE.clk", RunClock);

}  // namespace voztool
