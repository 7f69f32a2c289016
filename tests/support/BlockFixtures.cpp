/*
 * Supplies block sizes per model and fills a store with a pattern computed from block and
 * position, so a misplaced byte can be noticed.
 */
#include "tests/support/BlockFixtures.h"

namespace zeb::sim {

std::array<int, 21> FullBlockSizes(int model) {
    switch (model) {
        case 0:
            return {3500, 120, 50, 350, 60, 320, 264, 3100, 510, 6380, 70, 16, 736, 4940, 4671, 37, 64, 600, 0, 340, 110};
        case 1:
            return {1435, 40, 50, 200, 60, 240, 168, 3100, 510, 3500, 70, 16, 552, 2456, 4091, 37, 32, 500, 0, 340, 50};
        // Model 3 lands here, as does every number other than 0 and 1.
        default:
            return {910, 16, 50, 150, 60, 160, 96, 3100, 510, 2540, 70, 16, 414, 1764, 3855, 37, 20, 400, 0, 340, 40};
    }
}

CommStore PatternStore(const std::array<int, 21>& sizes) {
    CommStore store;
    store.Dimension();
    store.LastBlock = 20;
    store.CommTotalBytes = 0;
    for (int t = 0; t < 21; ++t) {
        CommArea& tx = store.CommBlocks[static_cast<size_t>(t)].TxArea;
        tx.Len = static_cast<int16_t>(sizes[static_cast<size_t>(t)]);
        for (int i = 0; i < tx.Len; ++i) tx.Data[static_cast<size_t>(i)] = PatternByte(t, i);
        // Summed from the stored lengths, so total and areas agree; block 18 adds 0.
        store.CommTotalBytes += tx.Len;
    }
    return store;
}

}  // namespace zeb::sim
