#pragma once
// The terms of a condition as the condition editor holds them: five rows, each the element tested (its
// element key), the level compared with (kind * 256 + raw level, the layout of a level box's tag), the
// compare operator and the logic operator that joins it to the terms before it. The window shows the
// rows and forwards the installer's clicks; the rules live here.
//
// A term stays in the row of its own index. A stored condition normally has its terms packed from row 0;
// one with a gap (an empty term before a used one) is shown as stored, and Add then fills a free row so
// that no stored term is overwritten.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/Records.h"
#include "model/ValueKinds.h"

namespace zeb {

struct Installation;

inline constexpr int ConditionTermRows = 5;

// Captions of the operator buttons (the same in every language) and of an empty row's buttons.
const char* CompareOperatorText(int compare);
const char* LogicOperatorText(int logic);
inline constexpr const char* EmptyOperatorText = "-";

// The operator buttons: spin 1 steps up, 2 steps down, any other value only brings the value into range
// (a compare operator outside 0..4 wraps to the other end, as does a logic operator outside 0..1).
int StepCompareOperator(int compare, int spin);
int StepLogicOperator(int logic, int spin);

// The operator byte of a term (compare in bits 0-3, logic in bits 4-7) and its two parts as the editor
// shows them: a compare part of 5 to 15 reads "=", a logic part of 2 to 15 reads "OR".
Byte PackTermOperator(int compare, int logic);
int TermCompare(Byte op);
int TermLogic(Byte op);

// How the level of a term is typed: the value kind and its limits in display units (raw for light
// levels). A sensor-level term whose sensor has no measuring type (0, 6, 7) has no editable level: its
// box stays empty and the stored level is kept.
struct TermLevelRule {
    bool Editable = true;
    ValueKind Kind = ValueKindLevel;
    double Min = 0;
    double Max = 100;
};
TermLevelRule TermLevelRuleOf(const Installation& inst, int key);

// The level a new term starts with: On (255), or the raw value 100 for a sensor level.
int NewTermLevel(int kind);

struct ConditionTermRow {
    std::int32_t Key = 0;       // element key; 0 for an empty row
    std::int32_t LevelTag = 0;  // kind * 256 + raw level
    int Compare = 0;            // 0..4
    int Logic = 0;              // 0..1

    bool Used() const { return ElementKind() != 0; }
    int ElementKind() const { return (Key >> 8) & 0xFF; }
    int ElementNumber() const { return Key & 0xFF; }
    bool operator==(const ConditionTermRow&) const = default;
};

class ConditionTerms {
public:
    using Rows = std::array<ConditionTermRow, ConditionTermRows>;

    // Shows the stored terms: every term whose kind is not 0 in the row of its index. The last term shown
    // is selected; without terms nothing is.
    void Load(const ConditionRec& rec);
    // The record the terms make, named name (raw bytes, padded or cut to 50 characters). Empty rows and
    // the sixth element of every array are zeros.
    ConditionRec ToRecord(std::string_view rawName) const;

    const Rows& AllRows() const { return rows_; }
    const ConditionTermRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    // Number of terms (used rows).
    int RowCount() const;
    // The selected term's row, -1 when none is selected.
    int SelectedRow() const { return selected_; }

    // Whether the element (its key) is already a term.
    bool IsTerm(std::int32_t key) const;
    // Whether Add may add the element: fewer than five terms and not yet a term. A double click on an
    // element obeys the same rule as the Add button.
    bool CanAdd(std::int32_t key) const;
    // Adds the element as a new term in the first free row (level by NewTermLevel, "=" and "OR") and
    // selects it. Returns the row, or -1 when CanAdd refuses (nothing changes then).
    int Add(std::int32_t key);
    // Deletes the selected term: every following row moves up one row with its level and operators, the
    // last row becomes empty. The row that moved into the deleted one is then selected, when it holds a
    // term; otherwise nothing is. Returns the row selected afterwards (-1 for none); without a selected
    // term nothing changes.
    int Delete();

    // Selects a used row (an empty row or -1 ends the selection).
    void Select(int row);
    void ClearSelection() { selected_ = -1; }

    // The row of the first term (the term the OK check asks for), -1 without terms.
    int FirstTermRow() const;

    void SetLevelTag(int row, std::int32_t tag);
    void SetCompare(int row, int compare);
    void SetLogic(int row, int logic);

private:
    int FirstFreeRow() const;

    Rows rows_{};
    int selected_ = -1;
};

}  // namespace zeb
