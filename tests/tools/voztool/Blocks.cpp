// voztool blocks FILE: loads a configuration file, builds every data block and prints one line per built
// block: block number, build length, transmit length and the transmitted bytes as hex digits.
#include <cstdio>
#include <string>

#include "centraltables/CentralTables.h"
#include "configfile/ConfigFile.h"
#include "tests/tools/voztool/LoadFile.h"
#include "tests/tools/voztool/Voztool.h"

namespace voztool {

namespace {

int RunBlocks(const Args& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: voztool blocks FILE\n");
        return 2;
    }
    zeb::Installation inst;
    zeb::AppStateRec app;
    if (!LoadForTool(args[0], inst, app)) return 1;
    zeb::CommStore store;
    zeb::BuildAllTables(store, inst);
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (int b = 0; b <= store.LastBlock; ++b) {
        if (b == zeb::ClockBlock) continue;  // never built by the configuration program
        const auto& blk = store.CommBlocks[static_cast<size_t>(b)];
        out += std::to_string(b) + " " + std::to_string(blk.BuildArea.Len) + " " + std::to_string(blk.TxArea.Len);
        if (blk.TxArea.Len > 0) out += ' ';
        for (int i = 0; i < blk.TxArea.Len; ++i) {
            out += hex[blk.TxArea.Data[static_cast<size_t>(i)] >> 4];
            out += hex[blk.TxArea.Data[static_cast<size_t>(i)] & 15];
        }
        out += '\n';
    }
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

VOZTOOL_COMMAND(blocks, "blocks FILE", RunBlocks);

}  // namespace voztool
