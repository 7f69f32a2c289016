#pragma once
// Clearing elements back to their free state, resetting the whole installation, and the purge of sensors
// and audio zones that no key refers to.
//
// Each clear routine sets exactly the fields listed with it; every other field keeps its value. The index
// forms do nothing for an index outside the array.

#include <string_view>

#include "model/Installation.h"

namespace zeb {

// Record forms.
void ClearNotConnected(NotConnectedRec& r);  // Name blank, Reserved byte 0, ReservedValue 0
void ClearTransparent(TransparentRec& r);    // Name blank, TargetKind and TargetNumber 0
void ClearInterface(InterfaceRec& r);        // Name blank, Type, AudioZoneIr, SensorZone 0, every key cleared
void ClearSensor(SensorRec& r);              // keeps AnalogOutput
void ClearAudioZone(AudioZoneRec& r);
void ClearTimedFunction(TimedFunctionRec& r);
void ClearMotor(MotorRec& r);                // keeps Reserved
void ClearFan(FanRec& r);
void ClearLocalMood(LocalMoodRec& r);        // keeps Room and Icon
void ClearTimedLocalMood(TimedLocalMoodRec& r);  // keeps Room and Icon
void ClearGeneralMood(GeneralMoodRec& r);    // states 1.. uncoupled (3); keeps entry 0 of each, Extras(5), Room, Icon
void ClearCondition(ConditionRec& r);        // terms 0..4; keeps entry 5
void ClearMessage(MessageRec& r);            // keeps Beeps
void ClearModule(ModuleRec& r);              // keeps Reserved1 and Reserved2 of each output
void ClearIfThenElse(IfThenElseRec& r);
void ClearProcessFunction(ProcessFunctionRec& r);
void ClearFlag(NameRec& r);
void ClearRoom(RoomRec& r);                  // Name blank, AudioZone 0, SensorZones(0..4) 0; keeps SensorZones(5)

// Index forms on the installation's arrays.
void ClearNotConnected(Installation& inst, int index);
void ClearOutputNoop(Installation& inst, int outputNumber);  // outputs have no record of their own
void ClearTransparent(Installation& inst, int index);
void ClearInterface(Installation& inst, int index);
void ClearSensor(Installation& inst, int index);
void ClearAudioZone(Installation& inst, int index);
void ClearTimedFunction(Installation& inst, int index);
void ClearMotor(Installation& inst, int index);
void ClearFan(Installation& inst, int index);
void ClearLocalMood(Installation& inst, int index);
void ClearTimedLocalMood(Installation& inst, int index);
void ClearGeneralMood(Installation& inst, int index);
void ClearCondition(Installation& inst, int index);
void ClearMessage(Installation& inst, int index);
void ClearModule(Installation& inst, int index);

// The fixed text of the box that ClearElement shows for a kind it does not handle.
inline constexpr const char* CannotRemoveItemText = "ERROR: Can not remove item!";

// Clears the element (kind, index): kinds 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 54, 60 and 101.
// Any other kind clears nothing and shows the box "ERROR: Can not remove item!" with an OK button through
// the current prompter, titled with the application's title (the running program's ProgramName).
void ClearElement(Installation& inst, int kind, int index, std::string_view applicationTitle = "BRINDEL");

// Empties the installation and sets the defaults of a new installation. BaudRate and LanguageOffset come
// from app, and the program language follows LanguageOffset (SetLanguageOffset(app.IniLanguage)); rooms
// 0..4 are then named with texts 1060..1064 of that language. The model, its limits, the alarm-system zone
// names and SystemSettings.Reserved are not touched.
void ResetInstallation(Installation& inst, const AppStateRec& app);

// Clears every sensor that no key's short-press function (kind 20) refers to. A kind-20 key whose number
// cannot name a sensor (0 or above 32) loses its function (kind and number 0, the two flag bits kept).
void PurgeUnusedSensors(Installation& inst);
// PurgeUnusedSensors, then the same for audio zones (kind 31). The keys of `extra` (an interface being
// edited, not yet stored) count as references too, and lose an out-of-range reference the same way.
void PurgeUnusedZones(Installation& inst, InterfaceRec* extra = nullptr);

}  // namespace zeb
