#pragma once
// Translation of an installation into the central unit's numbered data blocks and back.
//
// Every builder writes the build area of its block in the store (which must be dimensioned and zero) and
// sets that area's length; every parser reads the receive area of its block and writes the fields that the
// block carries into the installation. Builders and parsers take the block number they are listed for.
// 16-bit values travel high byte first; texts one byte per character, padded with spaces.

#include <cstdint>

#include "centraltables/CommBlocks.h"

namespace zeb {

struct Installation;

// Block numbers.
enum : int {
    InterfaceBlock = 0,
    DimmerTimeBlock = 1,
    TransparentBlock = 2,
    TimedFunctionBlock = 3,
    FanBlock = 4,
    IfThenElseBlock = 5,
    MotorBlock = 6,
    LocalMoodBlock = 7,
    TimedLocalMoodBlock = 8,
    GeneralMoodBlock = 9,
    ProcessBlock = 10,
    MotorTimeBlock = 11,
    SensorBlock = 12,
    SwitchBlock = 13,
    MoodTreeBlock = 14,
    SettingsBlock = 15,
    AudioZoneBlock = 16,
    ConditionBlock = 17,
    ClockBlock = 18,
    MessageBlock = 19,
    ModuleBlock = 20,
};

// Builds every block (0..17, 19, 20; block 18 stays empty) from the installation and prepares each for
// sending: the store is dimensioned afresh, LastBlock becomes 20 and CommTotalBytes the sum of the
// transmit lengths.
void BuildAllTables(CommStore& store, const Installation& inst);

// Copies the build area of one block to its transmit area without its trailing zero bytes. The build
// area's length stays as its builder set it.
void PrepareSendBuffer(int block, CommBlock& blockRecord);

// Writes every received block into the installation (which the caller has reset): 20 first, then 0..12,
// 15, 16, 17, 19. Blocks 13, 14 and 18 are not parsed. Elements that a block marks as used get their
// default names.
void ParseAllTables(const CommStore& store, Installation& inst);

// Output and module blocks.
void BuildModuleTable(CommStore& store, const Installation& inst, int block);
void ParseModuleTable(const CommStore& store, Installation& inst, int block);
void BuildDimmerTimeTable(CommStore& store, const Installation& inst, int block);
void ParseDimmerTimeTable(const CommStore& store, Installation& inst, int block);
void BuildMotorTimeTable(CommStore& store, const Installation& inst, int block);
void ParseMotorTimeTable(const CommStore& store, Installation& inst, int block);

// Function blocks.
void BuildTransparentTable(CommStore& store, const Installation& inst, int block);
void ParseTransparentTable(const CommStore& store, Installation& inst, int block);
void BuildTimedFunctionTable(CommStore& store, const Installation& inst, int block);
void ParseTimedFunctionTable(const CommStore& store, Installation& inst, int block);
void BuildFanTable(CommStore& store, const Installation& inst, int block);
void ParseFanTable(const CommStore& store, Installation& inst, int block);
void BuildIfThenElseTable(CommStore& store, const Installation& inst, int block);
void ParseIfThenElseTable(const CommStore& store, Installation& inst, int block);
void BuildMotorTable(CommStore& store, const Installation& inst, int block);
void ParseMotorTable(const CommStore& store, Installation& inst, int block);
void BuildProcessTable(CommStore& store, const Installation& inst, int block);
void ParseProcessTable(const CommStore& store, Installation& inst, int block);
void BuildConditionTable(CommStore& store, const Installation& inst, int block);
void ParseConditionTable(const CommStore& store, Installation& inst, int block);

// Mood blocks.
void BuildLocalMoodTable(CommStore& store, const Installation& inst, int block);
void ParseLocalMoodTable(const CommStore& store, Installation& inst, int block);
void BuildTimedLocalMoodTable(CommStore& store, const Installation& inst, int block);
void ParseTimedLocalMoodTable(const CommStore& store, Installation& inst, int block);
void BuildGeneralMoodTable(CommStore& store, const Installation& inst, int block);
void ParseGeneralMoodTable(const CommStore& store, Installation& inst, int block);

// Interface, sensor, settings, audio-zone and message blocks.
void BuildInterfaceTable(CommStore& store, const Installation& inst, int block);
void ParseInterfaceTable(const CommStore& store, Installation& inst, int block);
void BuildSensorTable(CommStore& store, const Installation& inst, int block);
void ParseSensorTable(const CommStore& store, Installation& inst, int block);
void BuildSettingsTable(CommStore& store, const Installation& inst, int block);
void ParseSettingsTable(const CommStore& store, Installation& inst, int block);
void BuildAudioZoneTable(CommStore& store, const Installation& inst, int block);
void ParseAudioZoneTable(const CommStore& store, Installation& inst, int block);
void BuildMessageTable(CommStore& store, const Installation& inst, int block);
void ParseMessageTable(const CommStore& store, Installation& inst, int block);

// Reverse indexes (never parsed).
void BuildSwitchTree(CommStore& store, const Installation& inst, int block);
void BuildMoodTree(CommStore& store, const Installation& inst, int block);

}  // namespace zeb
