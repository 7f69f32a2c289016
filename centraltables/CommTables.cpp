// The build and parse dispatch over all blocks, and the preparation of a block for sending.

#include <algorithm>

#include "centraltables/CentralTables.h"

namespace zeb {

namespace {
using Builder = void (*)(CommStore&, const Installation&, int);
using Parser = void (*)(const CommStore&, Installation&, int);

struct BuildStep {
    int block;
    Builder build;
};
struct ParseStep {
    int block;
    Parser parse;
};

constexpr BuildStep BuildOrder[] = {
    {InterfaceBlock, BuildInterfaceTable},
    {DimmerTimeBlock, BuildDimmerTimeTable},
    {TransparentBlock, BuildTransparentTable},
    {TimedFunctionBlock, BuildTimedFunctionTable},
    {FanBlock, BuildFanTable},
    {IfThenElseBlock, BuildIfThenElseTable},
    {MotorBlock, BuildMotorTable},
    {LocalMoodBlock, BuildLocalMoodTable},
    {TimedLocalMoodBlock, BuildTimedLocalMoodTable},
    {GeneralMoodBlock, BuildGeneralMoodTable},
    {ProcessBlock, BuildProcessTable},
    {MotorTimeBlock, BuildMotorTimeTable},
    {SensorBlock, BuildSensorTable},
    {SwitchBlock, BuildSwitchTree},
    {MoodTreeBlock, BuildMoodTree},
    {SettingsBlock, BuildSettingsTable},
    {AudioZoneBlock, BuildAudioZoneTable},
    {ConditionBlock, BuildConditionTable},
    {MessageBlock, BuildMessageTable},
    {ModuleBlock, BuildModuleTable},
};

// Block 20 first: the parsers of blocks 1 and 11 find their modules through the received types and bases.
constexpr ParseStep ParseOrder[] = {
    {ModuleBlock, ParseModuleTable},
    {InterfaceBlock, ParseInterfaceTable},
    {DimmerTimeBlock, ParseDimmerTimeTable},
    {TransparentBlock, ParseTransparentTable},
    {TimedFunctionBlock, ParseTimedFunctionTable},
    {FanBlock, ParseFanTable},
    {IfThenElseBlock, ParseIfThenElseTable},
    {MotorBlock, ParseMotorTable},
    {LocalMoodBlock, ParseLocalMoodTable},
    {TimedLocalMoodBlock, ParseTimedLocalMoodTable},
    {GeneralMoodBlock, ParseGeneralMoodTable},
    {ProcessBlock, ParseProcessTable},
    {MotorTimeBlock, ParseMotorTimeTable},
    {SensorBlock, ParseSensorTable},
    {SettingsBlock, ParseSettingsTable},
    {AudioZoneBlock, ParseAudioZoneTable},
    {ConditionBlock, ParseConditionTable},
    {MessageBlock, ParseMessageTable},
};
}  // namespace

void BuildAllTables(CommStore& store, const Installation& inst) {
    store.LastBlock = CommBlockCount - 1;
    store.Dimension(store.LastBlock);  // every area zero, every length 0
    for (const auto& step : BuildOrder) step.build(store, inst, step.block);
    store.CommTotalBytes = 0;
    for (int b = 0; b <= store.LastBlock; ++b) {
        PrepareSendBuffer(b, store.CommBlocks[static_cast<size_t>(b)]);
        store.CommTotalBytes += store.CommBlocks[static_cast<size_t>(b)].TxArea.Len;
    }
}

void PrepareSendBuffer(int /*block*/, CommBlock& blockRecord) {
    const CommArea& build = blockRecord.BuildArea;
    CommArea& tx = blockRecord.TxArea;
    // A length set from outside the builders (the clock block) is kept within the area; a negative one
    // sends nothing.
    int last = std::clamp<int>(build.Len, 0, CommAreaSize) - 1;
    while (last >= 0 && build.Data[static_cast<size_t>(last)] == 0) --last;
    std::copy_n(build.Data.begin(), last + 1, tx.Data.begin());
    tx.Len = static_cast<int16_t>(last + 1);
}

void ParseAllTables(const CommStore& store, Installation& inst) {
    for (const auto& step : ParseOrder)
        if (store.HasBlock(step.block)) step.parse(store, inst, step.block);
}

}  // namespace zeb
