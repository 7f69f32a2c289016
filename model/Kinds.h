#pragma once
// Element kinds, element keys, interface and module type codes and their classes.

#include <cstdint>

namespace zeb {

// ElementKind: the one-byte code of an element or function kind. In a reference (kind, number) kind 0
// means that nothing is referred to.
namespace ElementKind {
inline constexpr std::uint8_t None = 0;            // in output lists: a not-connected output
inline constexpr std::uint8_t Relay = 1;           // output number from 1
inline constexpr std::uint8_t Dimmer = 2;          // output number from 1
inline constexpr std::uint8_t ProcessFunction = 3;
inline constexpr std::uint8_t IfThenElse = 4;
inline constexpr std::uint8_t TimedFunction = 5;   // shares TimedFunctions with MotionDetector
inline constexpr std::uint8_t Motor = 6;           // shares Motors with MotorUpDown
inline constexpr std::uint8_t Fan = 7;
inline constexpr std::uint8_t LocalMood = 8;
inline constexpr std::uint8_t TimedLocalMood = 9;
inline constexpr std::uint8_t GeneralMood = 10;
inline constexpr std::uint8_t Transparent = 11;
inline constexpr std::uint8_t MotionDetector = 12;
inline constexpr std::uint8_t Clock = 14;          // clock regime 0..5
inline constexpr std::uint8_t Flag = 15;
inline constexpr std::uint8_t ContinuousDimming = 16;
inline constexpr std::uint8_t DimUp = 18;
inline constexpr std::uint8_t DimDown = 19;
inline constexpr std::uint8_t Sensor = 20;         // number = index + 1
inline constexpr std::uint8_t SensorUp = 21;
inline constexpr std::uint8_t SensorDown = 22;
inline constexpr std::uint8_t SensorSwitch = 23;
inline constexpr std::uint8_t SensorFrost = 24;
inline constexpr std::uint8_t SensorNight = 25;
inline constexpr std::uint8_t SensorDay = 26;
inline constexpr std::uint8_t SensorLevels = 28;   // number = sensor index
inline constexpr std::uint8_t Lcd = 30;            // 1 up, 2 down, 3 menu
inline constexpr std::uint8_t AudioZone = 31;      // number = index + 1
inline constexpr std::uint8_t AudioFirst = 32;     // audio commands 32..49, number = zone index + 1
inline constexpr std::uint8_t AudioLast = 49;
inline constexpr std::uint8_t KeyBuzzer = 51;
inline constexpr std::uint8_t KeySimulation = 52;
inline constexpr std::uint8_t Service = 53;
inline constexpr std::uint8_t Message = 54;
inline constexpr std::uint8_t MotorUpDown = 55;
inline constexpr std::uint8_t Condition = 60;
inline constexpr std::uint8_t SecurityZone = 61;
inline constexpr std::uint8_t SensorGroup = 65;    // pick-list group, no element kind
inline constexpr std::uint8_t AudioGroup = 66;     // pick-list group, no element kind
inline constexpr std::uint8_t Option = 67;
inline constexpr std::uint8_t Interface = 100;
inline constexpr std::uint8_t Room = 101;
inline constexpr std::uint8_t Icon = 102;
inline constexpr std::uint8_t MotorOutput = 103;   // output number from 1
inline constexpr std::uint8_t NotConnectedText = 200;
}  // namespace ElementKind

// ElementKey: kind * 256 Or number, as carried by pick lists and grids.
constexpr int ElementKey(int kind, int number) { return (kind << 8) | (number & 0xFF); }
constexpr int ElementKeyKind(int key) { return (key >> 8) & 0xFF; }
constexpr int ElementKeyNumber(int key) { return key & 0xFF; }

// InterfaceType: the Type of an InterfaceRec.
namespace InterfaceType {
inline constexpr std::uint8_t RemoteMaster = 1;
inline constexpr std::uint8_t Panel2 = 2;
inline constexpr std::uint8_t Panel4 = 4;
inline constexpr std::uint8_t Panel5Lcd = 5;
inline constexpr std::uint8_t ItalyPanel6 = 6;
inline constexpr std::uint8_t Panel8 = 8;
inline constexpr std::uint8_t DigitalInput = 9;
inline constexpr std::uint8_t DigitalInputBuiltIn = 10;
inline constexpr std::uint8_t AnalogInput = 11;
inline constexpr std::uint8_t AnalogInputBuiltIn = 12;
inline constexpr std::uint8_t Telephone = 13;
inline constexpr std::uint8_t AudioAccess = 14;
inline constexpr std::uint8_t Rc5Esi = 15;
inline constexpr std::uint8_t ItalyPanel5 = 16;
inline constexpr std::uint8_t Inputs1To8 = 17;
inline constexpr std::uint8_t Inputs9To16 = 18;
inline constexpr std::uint8_t Inputs17To24 = 19;
inline constexpr std::uint8_t Inputs25To32 = 20;
inline constexpr std::uint8_t AnalogInputs1And2 = 21;
inline constexpr std::uint8_t Beo = 22;
inline constexpr std::uint8_t BeoExtension = 23;
inline constexpr std::uint8_t Galaxy = 24;
inline constexpr std::uint8_t ChipCard = 25;
inline constexpr std::uint8_t ItalyPanel5Vfd = 26;
inline constexpr std::uint8_t Bose = 27;
inline constexpr std::uint8_t BoseExtension = 28;
inline constexpr std::uint8_t TouchScreen = 29;
}  // namespace InterfaceType

// ModuleType: the Type of a ModuleRec; 0 = no module.
namespace ModuleType {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t BuiltIn1 = 101;  // built-in outputs of the QUILLA and TERRAX units
inline constexpr std::uint8_t BuiltIn2 = 102;
inline constexpr std::uint8_t BuiltIn3 = 103;
inline constexpr std::uint8_t RelayA = 111;
inline constexpr std::uint8_t RelayC = 112;
inline constexpr std::uint8_t RelayS = 113;
inline constexpr std::uint8_t RelayD = 114;
inline constexpr std::uint8_t BusRelay = 151;
inline constexpr std::uint8_t Dimmer8 = 131;
inline constexpr std::uint8_t Varlnk = 140;
inline constexpr std::uint8_t MotorInterface = 201;
}  // namespace ModuleType

// ItemClass: the class of a module or interface type; also the list window's group codes.
namespace ItemClass {
inline constexpr int None = 0;
inline constexpr int RelayModule = 2;
inline constexpr int DimmerModule = 3;
inline constexpr int MotorInterface = 4;
inline constexpr int TouchPanel = 22;
inline constexpr int Input = 23;
inline constexpr int Other = 24;
}  // namespace ItemClass

// ListGroup: the group codes of the list window and of the module and interface operations.
namespace ListGroup {
inline constexpr int NotConnected = 0;
inline constexpr int AllOutputs = 1;
inline constexpr int RelayModules = 2;
inline constexpr int DimmerModules = 3;
inline constexpr int MotorInterfaces = 4;
inline constexpr int AllInterfaces = 21;
inline constexpr int TouchPanels = 22;
inline constexpr int Inputs = 23;
inline constexpr int OtherInterfaces = 24;
}  // namespace ListGroup

}  // namespace zeb
