#pragma once
// Finding room for a new output module, interface or not-connected output, and building it.
//
// The class argument takes the list window's group codes (ListGroup): 0 and 1 not-connected outputs,
// 2 relay modules, 3 dimmer modules, 4 motor interfaces, 21 all interfaces, 22 touch panels, 23 inputs,
// 24 other interfaces.

#include <cstdint>
#include <functional>
#include <string>

#include "model/Installation.h"

namespace zeb {

// The index for a new element of the class, or -1:
// - 0, 1: the first free NotConnected entry among 1..250;
// - 2, 3, 4: the first free module among 0..MaxModules - 1 (with blockOnly: 0 without looking), provided
//   the smallest output block that no module of the class uses lies below the model's block limit
//   (MaxRelays / 8, MaxDimmers / 8, MaxMotors / 4);
// - 21..24: the first free interface among 1..MaxInterfaceAddress; always -1 on model 4;
// - any other class: -1.
// When the result is -1 and quiet is false, the box "No More Interfaces Available!" (texts 910, 200 and
// 911 in the current language) is shown, whatever the class.
int FindFreeAddress(const Installation& inst, int cls, bool quiet = false, bool blockOnly = false);

// The first free interface address among 1..MaxInterfaceAddress at which accept(address) holds (always -1
// on model 4), or -1 with the box of FindFreeAddress unless quiet.
int FindFreeInterfaceAddress(const Installation& inst, const std::function<bool(int)>& accept, bool quiet = false);

// The smallest output block (0..255) that no module of class cls (2, 3 or 4) uses as its Base; 256 when
// every block is taken.
int FreeOutputBlock(const Installation& inst, int cls);

// Builds a new module, interface or not-connected output at index, or rebuilds an existing one
// (isNew false: a module keeps its Base and outputs, an interface its keys as InitInterfaceButtons says).
// name is UTF-8, in and out: a new module's name is cut to 40 characters here. type is in and out: a
// default type chosen here is written back. An index outside the class's array changes nothing.
void CreateModuleOrInterface(Installation& inst, int cls, int index, std::string& name, std::uint8_t& type,
                             bool isNew);

// Sets the option bytes and keys of an interface record of the given class and type (new, or rebuilt after
// a type change).
void InitInterfaceButtons(int cls, InterfaceRec& rec, int type, bool isNew);

}  // namespace zeb
