#pragma once
// The records of the installation, field by field in their stored order.
//
// Byte = std::uint8_t, Integer = std::int16_t, Long = std::int32_t, Text*n = Text<n>. The in-memory layout
// of these structs is irrelevant: model/RecordCodec.h encodes and decodes every record field by field.
// Every field starts at zero (numbers) or blanks (texts); see docs/model.md.

#include <array>
#include <cstdint>

#include "model/Text.h"

namespace zeb {

using Byte = std::uint8_t;
using Integer = std::int16_t;
using Long = std::int32_t;

// The name of every free element: 50 blanks.
using NameText = Text<50>;
inline constexpr NameText EmptyName{};

// A room (kind 101). Free when Name is blank.
struct RoomRec {
    Text<25> Name;
    Byte AudioZone = 0;                // 0 none, n = audio zone n - 1
    std::array<Byte, 6> SensorZones{};  // 0 none, n = sensor n - 1; entries 0..4 used, 5 stored only
};

// An output listed as not connected.
struct NotConnectedRec {
    NameText Name;
    Text<1> Reserved;
    Integer ReservedValue = 0;
};

// One key (or input) of an interface.
struct ButtonRec {
    Byte ShortKind = 0;   // bits 0-5 kind, bit 6 button control, bit 7 remote control
    Byte ShortNumber = 0;
    Byte LongKind = 0;    // bits 0-5 kind, bit 6 input inverted
    Byte LongNumber = 0;
    NameText Comment;
    Text<7> EngravingTop;
    Text<7> EngravingBottom;
};

// An input interface (kind 100); its index is its bus address.
struct InterfaceRec {
    NameText Name;
    Byte Type = 0;         // InterfaceType, 0 for a free entry
    Byte AudioZoneIr = 0;  // bit 0 infrared enabled, bits 1-7 audio zone (0 none, n = zone n - 1)
    Byte SensorZone = 0;   // 0 none, n = sensor n - 1
    std::array<ButtonRec, 8> Buttons{};
};

// An audio zone (kind 31).
struct AudioZoneRec {
    Byte ZoneType = 0;    // 1 = zone of the VQ900 audio system
    Byte SystemZone = 0;  // bits 5-7 audio system, bits 0-4 zone
    NameText Name;
};

// A transparent function (kind 11).
struct TransparentRec {
    NameText Name;
    Byte TargetKind = 0;
    Byte TargetNumber = 0;
};

// A timed function (kind 5) or motion detector (kind 12); both share one array.
struct TimedFunctionRec {
    Byte TargetKind = 0;
    Byte TargetNumber = 0;
    Byte Level = 0;
    Integer Delay = 0;  // seconds
    NameText Name;
};

// An If-Then-Else function (kind 4).
struct IfThenElseRec {
    NameText Name;
    Byte CondKind = 0;
    Byte CondNumber = 0;
    Byte ThenKind = 0;
    Byte ThenNumber = 0;
    Byte ThenLevel = 0;
    Byte ElseKind = 0;
    Byte ElseNumber = 0;
    Byte ElseLevel = 0;
};

// A fan function (kind 7).
struct FanRec {
    Byte LightKind = 0;
    Byte LightNumber = 0;
    Byte LightLevel = 0;
    Byte FanRelay = 0;
    Integer Delay = 0;  // seconds
    NameText Name;
    Byte Mode = 0;      // FanMode
};

// A motor function (kinds 6 and 55 share the array).
struct MotorRec {
    Byte DirectionRelay = 0;  // 255 = driven by a motor-interface output
    Byte PowerOutput = 0;
    Integer RunTime = 0;      // seconds
    NameText Name;
    Byte Reserved = 0;
};

// A step of a local mood or an extra function of a general mood.
struct MoodStepRec {
    Byte Kind = 0;  // 0 = no step
    Byte Number = 0;
    Byte Level = 0;
};

// A local mood (kind 8).
struct LocalMoodRec {
    std::array<MoodStepRec, 10> Steps{};
    Byte Toggle = 0;
    NameText Name;
    Byte Room = 0;
    Byte Icon = 0;  // DeviceType
};

// A step of a timed local mood.
struct TimedMoodStepRec {
    Byte Kind = 0;
    Byte Number = 0;
    Byte Level = 0;
    Integer Delay = 0;  // seconds before the step
};

// A timed local mood (kind 9).
struct TimedLocalMoodRec {
    Byte Repeat = 0;
    std::array<TimedMoodStepRec, 10> Steps{};
    NameText Name;
    Byte Room = 0;
    Byte Icon = 0;
};

// A general mood (kind 10).
struct GeneralMoodRec {
    std::array<Byte, 185> RelayState{};   // by relay output number; entry 0 belongs to no output
    std::array<Byte, 121> DimmerState{};  // by dimmer output number; entry 0 belongs to no output
    std::array<MoodStepRec, 6> Extras{};  // entries 0..4 used
    NameText Name;
    Byte Room = 0;
    Byte Icon = 0;
};

// An analog sensor (kind 20).
struct SensorRec {
    Byte Type = 0;  // bits 0-2 SensorType, bits 3-6 compensation (1/8), bit 7 its sign
    Byte DayValue = 0;
    Byte NightValue = 0;
    Byte HeatOutput = 0;
    Byte CoolOutput = 0;
    Byte AnalogOutput = 0;
    NameText Name;
};

// The installation-wide settings.
struct SystemSettingsRec {
    Long BaudRate = 0;
    NameText SiteName;
    NameText SiteAddress1;
    NameText SiteAddress2;
    NameText InstallerName;
    NameText InstallerAddress1;
    NameText InstallerAddress2;
    Long LanguageOffset = 0;
    Byte RelayDelay = 0;
    Byte LongPress = 0;
    std::array<Byte, 7> Workdays{};  // Monday..Sunday, 1 = workday
    Byte HeatingType = 0;
    Byte CoolingType = 0;
    Byte HeatCoolDelta = 0;
    Byte FrostTemperature = 0;
    Byte AnalogDelta = 0;
    Byte HumidityHysteresis = 0;
    Byte LightHysteresis = 0;
    std::array<Byte, 7> IdCodeChars{};
    std::array<Byte, 7> IdCodeDigits{};
    Byte StartKind = 0;
    Byte StartNumber = 0;
    Byte SummerTimeAuto = 0;
    std::array<Byte, 5> Reserved{};
};

struct ModemSettingsRec {
    Byte UseModem = 0;
    Byte ModemType = 0;
    NameText InitString;
    NameText PhoneNumber;
    NameText CallBackNumber;
};

// A condition (kind 60). Terms 0..4 are used; entry 5 of each array is stored only.
struct ConditionRec {
    NameText Name;
    std::array<Byte, 6> TermKind{};
    std::array<Byte, 6> TermNumber{};
    std::array<Byte, 6> TermLevel{};
    std::array<Byte, 6> TermOperator{};  // low nibble CompareOperator, high nibble LogicOperator
};

struct NoActionTimerRec {
    Byte ServiceKind = 0;
    Byte ServiceNumber = 0;
    Byte Reserved = 0;
    Byte Delay = 0;  // quarter hours
};

// A display message or alarm (kind 54).
struct MessageRec {
    NameText Name;
    Text<16> Line1;
    Text<16> Line2;
    Byte Interface = 0;  // 0 = alarm on all display interfaces
    Byte Beeps = 0;
};

// One output of a module.
struct OutputRec {
    NameText Name;
    Byte Icon = 0;      // DeviceType
    Integer Power = 0;  // VA
    Byte Time = 0;
    Byte Room = 0;
    Byte Reserved1 = 0;
    Byte Reserved2 = 0;
};

// An output module or motor interface.
struct ModuleRec {
    NameText Name;
    Byte Type = 0;  // ModuleType, 0 = no module
    Byte Base = 0;  // address block
    std::array<OutputRec, 8> Outputs{};
};

// A process function (kind 3).
struct ProcessFunctionRec {
    NameText Name;
    Byte MonitorKind = 0;
    Byte MonitorNumber = 0;
    Byte MonitorLevel = 0;
    Byte Effect = 0;  // ProcessEffect
    Byte ActionKind = 0;
    Byte ActionNumber = 0;
    Byte ActionLevel = 0;
};

// Flags (kind 15) and alarm-system zone names (kind 61).
struct NameRec {
    NameText Name;
};

// Values of the enumerated record fields.
namespace DeviceType {
inline constexpr Byte NotVisible = 0, Device = 1, Light = 2, HeatingCooling = 3, MotorPower = 4,
                      MotorDirection = 5, Motor = 6, Mood = 7;
}
namespace SensorType {
inline constexpr Byte NoSensor = 0, Temperature = 1, Humidity = 2, LightDark = 3, LightNormal = 4, LightSun = 5;
}
namespace FanMode {
inline constexpr Byte OnWhenLightOff = 0, OnWhenLightOn = 1;
}
namespace ProcessEffect {
inline constexpr Byte ContinuousMonitoring = 0, ContinuousOnIfTrue = 1, OnIfTrueOffIfFalse = 2;
}
namespace CompareOperator {
inline constexpr Byte Equal = 0, Greater = 1, Less = 2, GreaterOrEqual = 3, LessOrEqual = 4;
}
namespace LogicOperator {
inline constexpr Byte Or = 0, And = 1;
}

// Bits of ButtonRec.ShortKind / LongKind and InterfaceRec.AudioZoneIr.
inline constexpr Byte KindBits = 0x3F;         // the element kind in ShortKind and LongKind
inline constexpr Byte ButtonControlBit = 0x40;  // ShortKind: button control enabled
inline constexpr Byte RemoteControlBit = 0x80;  // ShortKind: remote control enabled
inline constexpr Byte InputInvertedBit = 0x40;  // LongKind: input inverted
inline constexpr Byte InfraredBit = 0x01;       // AudioZoneIr: main infrared receiver enabled

}  // namespace zeb
