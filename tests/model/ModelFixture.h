#pragma once
// Builders of installations for the model tests.

#include <memory>
#include <vector>

#include "model/Installation.h"
#include "model/ModelSetup.h"
#include "model/RecordCodec.h"
#include "model/Reset.h"
#include "model/Strings.h"

namespace zeb::test {

// A new installation as File New makes it: reset, then the model. English texts.
inline std::unique_ptr<Installation> NewInstallation(int model, AppStateRec app = {}) {
    SetLanguageOffset(0);
    auto inst = std::make_unique<Installation>();
    ResetInstallation(*inst, app);
    SetModel(*inst, model);
    return inst;
}

// A key with the given short and long functions, blank texts.
inline ButtonRec Key(int shortKind, int shortNumber, int longKind = 0, int longNumber = 0) {
    ButtonRec k;
    k.ShortKind = static_cast<Byte>(shortKind);
    k.ShortNumber = static_cast<Byte>(shortNumber);
    k.LongKind = static_cast<Byte>(longKind);
    k.LongNumber = static_cast<Byte>(longNumber);
    return k;
}

// Fills every byte of a record with the same value, texts included.
template <class T> void FillBytes(T& rec, std::uint8_t value) {
    std::vector<std::uint8_t> bytes(RecordSize<T>, value);
    DecodeRecord(bytes, rec);
}

// Fills every byte of every record of the installation with the same value.
inline void FillAll(Installation& inst, std::uint8_t value) {
    auto fill = [value](auto& array) {
        for (auto& r : array) FillBytes(r, value);
    };
    fill(inst.Rooms); fill(inst.NotConnected); fill(inst.Interfaces); fill(inst.Transparents); fill(inst.Flags);
    fill(inst.TimedFunctions); fill(inst.IfThenElses); fill(inst.Fans); fill(inst.Motors); fill(inst.LocalMoods);
    fill(inst.TimedLocalMoods); fill(inst.GeneralMoods); fill(inst.Sensors); fill(inst.AudioZones);
    fill(inst.SecurityZoneNames); fill(inst.Conditions); fill(inst.Messages); fill(inst.Modules);
    fill(inst.ProcessFunctions);
    FillBytes(inst.SystemSettings, value);
    FillBytes(inst.ModemSettings, value);
    FillBytes(inst.NoActionTimer, value);
}

}  // namespace zeb::test
