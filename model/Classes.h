#pragma once
// Classes of module and interface types, and the lookups of the module that holds an output.
//
// Output numbering: relay output n is output (n - 1) Mod 8 of the relay-class module whose Base is
// (n - 1) \ 8; dimmer outputs likewise with dimmer-class modules; motor output n is output (n - 1) Mod 4
// of the motor interface whose Base is (n - 1) \ 4.

#include "model/Installation.h"

namespace zeb {

// ItemClass of a module type code: 2 relay, 3 dimmer, 4 motor interface, 0 no class.
int ModuleTypeClass(int typeCode);
// ItemClass of an interface type code: 22 touch panel, 23 input interface, 24 other, 0 no class.
int InterfaceTypeCodeClass(int typeCode);
// ItemClass of an interface record (reads its Type).
int InterfaceTypeClass(const InterfaceRec& rec);

// which = 1: class of Modules(index); which = 2: class of Interfaces(index); any other which: 255.
// Looks only at the Type, not at the Name. An index outside the array gives 0 (no class).
int GetItemClass(const Installation& inst, int index, int which);

// The index of the first used module among Modules(0..MaxModules - 1) of class 2 / 3 / 4 whose Base is
// (outputNumber - 1) \ 8 (relay, dimmer) or (outputNumber - 1) \ 4 (motor); -1 when there is none.
// Output number 0 gives (0 - 1) \ 8 = 0 and so finds the module with Base 0.
int FindRelayModule(const Installation& inst, int outputNumber);
int FindDimmerModule(const Installation& inst, int outputNumber);
int FindMotorModule(const Installation& inst, int outputNumber);

// The output record of relay / dimmer / motor output outputNumber, or nullptr when no module holds it.
// An output number below 1 names no output (its slot would be -1) and gives nullptr.
const OutputRec* RelayOutput(const Installation& inst, int outputNumber);
const OutputRec* DimmerOutput(const Installation& inst, int outputNumber);
const OutputRec* MotorOutput(const Installation& inst, int outputNumber);
OutputRec* RelayOutput(Installation& inst, int outputNumber);
OutputRec* DimmerOutput(Installation& inst, int outputNumber);
OutputRec* MotorOutput(Installation& inst, int outputNumber);

// True when a motor function (Motors(0..MaxMotors - 1)) uses relayNumber as its direction relay, or a
// sensor switches it (temperature sensor: heating or cooling relay; sensor types 2..5: HeatOutput 1 and
// CoolOutput = relayNumber). Such outputs are uncoupled in a general mood.
bool IsRelayOutputUsed(const Installation& inst, int relayNumber);
// True when a temperature sensor controls dimmerNumber as its analogue output, or a sensor of types 2..5
// switches it (HeatOutput 2 and CoolOutput = dimmerNumber).
bool IsDimmerOutputUsed(const Installation& inst, int dimmerNumber);

}  // namespace zeb
