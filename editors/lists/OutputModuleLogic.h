#pragma once
// The rules of the output-module editor, without a window: which module an opening edits, the types it
// offers, what a type change does to the working copy (new block, default name, row numbers, default
// times, icons), where the number buttons go on the module picture, the limits of the value fields, and
// what OK does to the motor functions of a motor interface. FrmOutput shows this state and forwards the
// installer's actions to it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Installation.h"

namespace zeb {

// The value limits of the selected output (display units).
inline constexpr int MaxOutputPower = 32767;
inline constexpr double MinRampSeconds = 0.5;
inline constexpr double MaxRampSeconds = 127.5;
inline constexpr double MinPulseMs = 0;
inline constexpr double MaxPulseMs = 600;

// What the opening parameters name: the module to edit and the row to select, or nothing to edit (a
// not-connected output, or an output that no module carries).
struct OutputEditorTarget {
    int Module = -1;          // index into Modules; -1 = nothing to edit
    int SelectedOutput = 0;   // row 0..7
};
// newGroup 1 ("All"): newFnc is the output's kind (1 relay, 2 dimmer, 103 motor output, 0 not connected)
// and newLd its number from 1. Any other group: newLd is the module index.
OutputEditorTarget ResolveOutputEditorTarget(const Installation& inst, int newGroup, int newFnc, int newLd);

// True for the unit's own output modules: modules 0 to 2 on the QUILLA and TERRAX units. Their names are
// given by the unit (a load rebuilds them), so the editor does not let them be renamed.
bool IsBuiltInModule(const Installation& inst, int moduleIndex);

// The type list of the module: the type codes in list order, and whether the list may be changed.
struct ModuleTypeOffer {
    std::vector<int> Types;
    bool Enabled = true;
};
ModuleTypeOffer OfferedModuleTypes(const Installation& inst, int moduleIndex);

// Outputs a type carries: 4 on a motor interface, else 8.
int ModuleRowCount(int type);
// The output number shown beside row i of a module of the type with block base.
int OutputNumberOfRow(int type, int base, int row);

// The icon codes a type offers, in list order (empty for a type without outputs of its own).
std::vector<int> OfferedIcons(int type);

// The number buttons on the module picture (frame units, relative to the picture's top-left corner).
struct ModuleButtonLayout {
    int Left = 0;
    int Top = 0;
    int Size = 25;
    int StepX = 37;  // offset of the next button
    int StepY = 0;
    int FirstCaption = 1;  // captions FirstCaption, FirstCaption + 1, ...
};
ModuleButtonLayout ButtonLayoutOf(int type, int centralModel, int base);

// The index of the module picture of a type on a model (the type code; the dimmer module 131 has its own
// pictures on the MAGNORA (301) and BRAVOLT (302) units).
int ModulePictureIndex(int type, int centralModel);

// The working state of one opening of the editor.
class OutputModuleEditing {
public:
    OutputModuleEditing(Installation& inst, int moduleIndex, int selectedOutput);

    const Installation& Inst() const { return inst_; }
    int ModuleIndex() const { return module_; }

    ModuleRec ModuleCopy;
    int SelectedOutput = 0;
    // The type applied last; empty until a listed type is applied.
    std::optional<int> AppliedType;

    // A change to newType that changes the class of a copy with a named output must be confirmed first.
    bool TypeChangeAsks(int newType) const;
    // The type change after the question (or without one): a change of class takes the first free block of
    // the new class and its default name (returned, UTF-8, for the name box), then the type is stored and
    // applied. Returns the new module name when the class changed.
    std::optional<std::string> ChangeType(int newType);
    // Applies ModuleCopy.Type: default times (SetDefaults), icons the type does not offer become 0
    // (SetScreenIcons), and outside the dimmer and motor classes every Time becomes 0.
    void ApplyType();

    // The type's fixed output times: every ramp 0.5 s on the VARLNK module.
    void SetDefaults();
    // Each output's icon as its list selects it: the stored icon when the type offers it, else the
    // first offered one (0).
    void SetScreenIcons();

    // Limits of the ramp field in seconds for the copy's type.
    double MaxRamp() const;

    // The record OK stores: the copy with the name (record bytes), type and the per-row choices of the
    // window.
    // An absent choice (nothing selected in that list) keeps what the copy holds.
    struct RowChoice {
        std::string Name;  // as typed, in the installation's code page (record bytes)
        std::optional<int> Icon;
        std::optional<int> Room;
    };
    ModuleRec BuildRecord(const std::string& moduleName, std::optional<int> type,
                          const std::array<RowChoice, 8>& rows) const;

    // OK: keeps the motor functions of a motor interface in step with its output names, then stores the
    // record in Modules.
    void Store(const ModuleRec& record);

private:
    Installation& inst_;
    int module_;
};

// Motor functions of a motor interface (class 4): a motor function driven by one of its outputs that
// carries the output's old name takes the new one; every other named output without one gets a new motor
// function (run time 60 s) when a free one exists. oldRec is the stored module, newRec the one OK stores.
void SyncMotorFunctions(Installation& inst, const ModuleRec& oldRec, const ModuleRec& newRec);

}  // namespace zeb
