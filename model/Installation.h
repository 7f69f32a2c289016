#pragma once
// The installation: every record array and single record, and the selected central-unit model.
//
// Design choice: the selected model (CentralModel) and its capacity row (ModelLimits) are members of the
// Installation rather than program-wide globals. They describe what the arrays may hold, they change only
// through SetModel(Installation&, ...), and keeping them here lets tests and tools hold several
// installations of different models side by side. AppStateRec therefore carries no model field: read
// Installation::CentralModel instead. A new Installation has CentralModel 0 and an all-zero ModelLimits
// until SetModel runs.
//
// All arrays are indexed from 0 and sized for the largest model; the model's limits bound the used part.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/Models.h"
#include "model/Records.h"

namespace zeb {

// Array sizes.
inline constexpr std::size_t RoomCount = 15;
inline constexpr std::size_t NotConnectedCount = 252;
inline constexpr std::size_t InterfaceCount = 100;
inline constexpr std::size_t TransparentCount = 25;
inline constexpr std::size_t FlagCount = 40;
inline constexpr std::size_t TimedFunctionCount = 70;
inline constexpr std::size_t IfThenElseCount = 40;
inline constexpr std::size_t FanCount = 10;
inline constexpr std::size_t MotorCount = 88;
inline constexpr std::size_t LocalMoodCount = 100;
inline constexpr std::size_t TimedLocalMoodCount = 10;
inline constexpr std::size_t GeneralMoodCount = 20;
inline constexpr std::size_t SensorCount = 32;
inline constexpr std::size_t AudioZoneCount = 32;
inline constexpr std::size_t SecurityZoneCount = 256;
inline constexpr std::size_t ConditionCount = 30;
inline constexpr std::size_t MessageCount = 10;
inline constexpr std::size_t ModuleCount = 55;
inline constexpr std::size_t ProcessFunctionCount = 10;

inline constexpr std::size_t ButtonsPerInterface = 8;
inline constexpr std::size_t OutputsPerModule = 8;
inline constexpr std::size_t OutputsPerMotorInterface = 4;
inline constexpr int MaxRelayNumber = 184;   // last index of GeneralMoodRec.RelayState
inline constexpr int MaxDimmerNumber = 120;  // last index of GeneralMoodRec.DimmerState

struct Installation {
    std::array<RoomRec, RoomCount> Rooms{};
    std::array<NotConnectedRec, NotConnectedCount> NotConnected{};
    std::array<InterfaceRec, InterfaceCount> Interfaces{};
    std::array<TransparentRec, TransparentCount> Transparents{};
    std::array<NameRec, FlagCount> Flags{};
    std::array<TimedFunctionRec, TimedFunctionCount> TimedFunctions{};
    std::array<IfThenElseRec, IfThenElseCount> IfThenElses{};
    std::array<FanRec, FanCount> Fans{};
    std::array<MotorRec, MotorCount> Motors{};
    std::array<LocalMoodRec, LocalMoodCount> LocalMoods{};
    std::array<TimedLocalMoodRec, TimedLocalMoodCount> TimedLocalMoods{};
    std::array<GeneralMoodRec, GeneralMoodCount> GeneralMoods{};
    std::array<SensorRec, SensorCount> Sensors{};
    std::array<AudioZoneRec, AudioZoneCount> AudioZones{};
    std::array<NameRec, SecurityZoneCount> SecurityZoneNames{};
    std::array<ConditionRec, ConditionCount> Conditions{};
    std::array<MessageRec, MessageCount> Messages{};
    std::array<ModuleRec, ModuleCount> Modules{};
    std::array<ProcessFunctionRec, ProcessFunctionCount> ProcessFunctions{};

    SystemSettingsRec SystemSettings{};
    ModemSettingsRec ModemSettings{};
    NoActionTimerRec NoActionTimer{};

    // The selected central-unit model (a ModelIndex value) and its capacity row; written only by SetModel.
    std::uint8_t CentralModel = 0;
    ModelLimitsRec ModelLimits{};
};

// Program-level state outside the installation, never stored in the configuration file.
// (The selected model lives in Installation::CentralModel.)
struct AppStateRec {
    std::int32_t IniLanguage = 0;   // language offset from the settings file; a new installation takes it
    std::int32_t IniBaudRate = 0;   // baud rate from the settings file or the transfer dialog
    std::int16_t ComPortNumber = 0;  // serial port number
    std::uint8_t FileVersion = 64;   // format version of the loaded configuration file
    std::string ConfigFileName;      // path of the current configuration file; empty = none
    std::string ProgramName;         // "BRINDEL" or "HOURVANE"
};

}  // namespace zeb
