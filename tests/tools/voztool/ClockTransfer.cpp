// voztool clockblock FILE.clk --now "YYYY-MM-DD HH:MM:SS" [--time-set]: reads a clock file (its model
// chooses the number of lines) and prints block 18 as the clock transfer's OK would send it at that
// moment (reference dates normalised, block built, trailing zero bytes dropped) in the form of
// "voztool blocks": 18 BUILDLEN TXLEN HEX.
// voztool clocksend FILE.voz FILE.clk DEVICE [--time-set]: loads the configuration file, then the clock
// file, and sends block 18 alone to the central unit on DEVICE as the dialog's OK does (at the PC's time);
// prints the result code and its text.
// voztool clockreceive FILE.voz DEVICE OUT.clk: loads the configuration file, receives block 18 from the
// central unit into an empty clock table and writes it as OUT.clk; prints the result code and its text.
// DEVICE is a path (such as a pseudo-terminal) or a port number / "COM<n>" mapped by the settings file.
#include <cstdio>
#include <string>

#include "clocktool/ClockBlock.h"
#include "clocktool/ClockFile.h"
#include "clocktool/ClockTransfer.h"
#include "link/LinkSettings.h"
#include "link/PosixSerialLine.h"
#include "model/IniFile.h"
#include "model/ModelSetup.h"
#include "tests/tools/voztool/LoadFile.h"
#include "tests/tools/voztool/TransferSupport.h"
#include "tests/tools/voztool/Voztool.h"

namespace voztool {

namespace {

using namespace std::chrono;

// "YYYY-MM-DD HH:MM:SS" as a local date-time; false when it is no valid moment.
bool ParseMoment(const std::string& text, zeb::ClockDateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    out = local_days{date} + hours{h} + minutes{mi} + seconds{s};
    return true;
}

bool ReadClockFileForTool(const std::string& path, zeb::ClockData& data, zeb::Installation& inst) {
    data.ClockState.ClkFileName = path;
    const zeb::ClkReadResult r = zeb::ReadClkFile(data, inst);
    if (r.Status == zeb::ClkReadStatus::Read) return true;
    std::fprintf(stderr, "voztool: %s was not read%s%s\n", path.c_str(), r.ErrorText.empty() ? "" : ": ",
                 r.ErrorText.c_str());
    return false;
}

std::string DeviceOf(const std::string& arg) {
    zeb::IniFile ini;
    ini.Load(zeb::SettingsFilePath());
    const std::string device = zeb::ResolvePortDevice(arg, ini);
    if (device.empty()) std::fprintf(stderr, "voztool: %s is no device\n", arg.c_str());
    return device;
}

int RunClockBlock(const Args& args) {
    const bool timeSet = args.size() == 4 && args[3] == "--time-set";
    zeb::ClockDateTime now{};
    if ((args.size() != 3 && !timeSet) || args[1] != "--now" || !ParseMoment(args[2], now)) {
        std::fprintf(stderr, "usage: voztool clockblock FILE.clk --now \"YYYY-MM-DD HH:MM:SS\" [--time-set]\n");
        return 2;
    }
    zeb::Installation inst;
    zeb::SetModel(inst, 0);
    zeb::ClockData data;
    if (!ReadClockFileForTool(args[0], data, inst)) return 1;
    data.ClockState.TimeSetFlag = timeSet ? 1 : 0;
    zeb::CommStore store;
    zeb::PrepareClockSend(store, data, inst, now);
    static const char hex[] = "0123456789ABCDEF";
    const zeb::CommBlock& blk = store.CommBlocks[static_cast<std::size_t>(zeb::ClockBlock)];
    std::string out = std::to_string(zeb::ClockBlock) + " " + std::to_string(blk.BuildArea.Len) + " " +
                      std::to_string(blk.TxArea.Len);
    if (blk.TxArea.Len > 0) out += ' ';
    for (int i = 0; i < blk.TxArea.Len; ++i) {
        out += hex[blk.TxArea.Data[static_cast<std::size_t>(i)] >> 4];
        out += hex[blk.TxArea.Data[static_cast<std::size_t>(i)] & 15];
    }
    out += '\n';
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0 ? 0 : 1;
}

zeb::LinkSettings SettingsOfLink() {
    zeb::IniFile ini;
    ini.Load(zeb::SettingsFilePath());
    return zeb::LoadLinkSettings(ini);
}

int RunClockSend(const Args& args) {
    const bool timeSet = args.size() == 4 && args[3] == "--time-set";
    if (args.size() != 3 && !timeSet) {
        std::fprintf(stderr, "usage: voztool clocksend FILE.voz FILE.clk DEVICE [--time-set]\n");
        return 2;
    }
    const std::string device = DeviceOf(args[2]);
    if (device.empty()) return 2;
    zeb::Installation inst;
    zeb::AppStateRec app;
    if (!LoadForTool(args[0], inst, app)) return 1;
    zeb::ClockData data;
    if (!ReadClockFileForTool(args[1], data, inst)) return 1;
    data.ClockState.TimeSetFlag = timeSet ? 1 : 0;
    zeb::PosixSerialLine line(device, inst.SystemSettings.BaudRate);
    zeb::TransferLink link(line, SettingsOfLink());
    link.CentralModel = inst.CentralModel;
    link.Modem = ModemFrom(inst.ModemSettings);
    const int result = zeb::SendClockTable(link, data, inst, zeb::PcLocalTime());
    return Report(result, link);
}

int RunClockReceive(const Args& args) {
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: voztool clockreceive FILE.voz DEVICE OUT.clk\n");
        return 2;
    }
    const std::string device = DeviceOf(args[1]);
    if (device.empty()) return 2;
    zeb::Installation inst;
    zeb::AppStateRec app;
    if (!LoadForTool(args[0], inst, app)) return 1;
    zeb::PosixSerialLine line(device, inst.SystemSettings.BaudRate);
    zeb::TransferLink link(line, SettingsOfLink());
    link.CentralModel = inst.CentralModel;
    link.Modem = ModemFrom(inst.ModemSettings);
    zeb::ClockData data;
    const int result = zeb::ReceiveClockTable(link, data, inst);
    if (result != 0) return Report(result, link);
    data.ClockState.ClkFormatFlag = zeb::ClockFileFormat;
    data.ClockState.ClkFileName = args[2];
    const zeb::ClkWriteResult written = zeb::WriteClkFile(data, inst);
    if (written.Status != zeb::ClkWriteStatus::Written) {
        std::fprintf(stderr, "voztool: %s was not written: %s\n", args[2].c_str(), written.ErrorText.c_str());
        return 1;
    }
    return Report(0, link);
}

}  // namespace

VOZTOOL_COMMAND(clockblock, "clockblock FILE.clk --now \"YYYY-MM-DD HH:MM:SS\" [--time-set]", RunClockBlock);
VOZTOOL_COMMAND(clocksend, "clocksend FILE.voz FILE.clk DEVICE [--time-set]", RunClockSend);
VOZTOOL_COMMAND(clockreceive, "clockreceive FILE.voz DEVICE OUT.clk", RunClockReceive);

}  // namespace voztool
