/*
 * Keeps the rows of a condition being edited and converts them from and to the stored record. Load
 * unpacks the record into rows, the editing methods change them in place, and ToRecord packs them
 * again at the same indexes. A row counts as used when the kind in its key is not 0, and the
 * searches, the adding and the deleting rest on that test. The operator helpers bring values into
 * range both when stepping and when packing, so an odd stored byte still maps to a valid operator.
 */
#include "editors/functions/ConditionTerms.h"

#include "model/Installation.h"
#include "model/Kinds.h"

namespace zeb {

namespace {

constexpr int CompareCount = 5;
constexpr int LogicCount = 2;

// Spin 1 up, 2 down; then a value below 0 becomes the last one and a value above the last becomes 0.
int StepOperator(int value, int spin, int count) {
    if (spin == 1) ++value;
    if (spin == 2) --value;
    if (value < 0) return count - 1;
    if (value > count - 1) return 0;
    return value;
}

}  // namespace

const char* CompareOperatorText(int compare) {
    static constexpr const char* texts[CompareOperator::LessOrEqual + 1] = {"=", ">", "<", ">=", "<="};
    return compare >= 0 && compare < CompareCount ? texts[compare] : texts[0];
}

const char* LogicOperatorText(int logic) { return logic == LogicOperator::And ? "AND" : "OR"; }

int StepCompareOperator(int compare, int spin) { return StepOperator(compare, spin, CompareCount); }
int StepLogicOperator(int logic, int spin) { return StepOperator(logic, spin, LogicCount); }

// Spin 0 limits both parts first, so neither spills into the other's bits: compare 3 with logic 1
// gives 3 | 16, which is 0x13.
Byte PackTermOperator(int compare, int logic) {
    return static_cast<Byte>((StepCompareOperator(compare, 0) & 0x0F) | (StepLogicOperator(logic, 0) << 4));
}

int TermCompare(Byte op) { return StepCompareOperator(op & 0x0F, 0); }
int TermLogic(Byte op) { return StepLogicOperator((op & 0xF0) >> 4, 0); }

TermLevelRule TermLevelRuleOf(const Installation& inst, int key) {
    const int kind = ElementKeyKind(key);
    // Other kinds get the default rule: an editable level from 0 to 100.
    if (kind != ElementKind::SensorLevels) return {};
    const int sensor = ElementKeyNumber(key);
    // A number past the end of the sensor list counts as no sensor, which ends in the default case
    // as not editable. Otherwise the low three bits of the type decide, so a stored 10 is treated
    // as 2.
    const int type = sensor < static_cast<int>(inst.Sensors.size())
                         ? inst.Sensors[static_cast<std::size_t>(sensor)].Type & 7
                         : SensorType::NoSensor;
    switch (type) {
        case SensorType::Temperature: return {true, ValueKindTemperature, -40, 80};
        case SensorType::Humidity: return {true, ValueKindPercent, 0, 100};
        case SensorType::LightDark:
        case SensorType::LightNormal:
        case SensorType::LightSun: return {true, ValueKindLightLevel, 0, 239};
        default: return {false, ValueKindLevel, 0, 100};
    }
}

int NewTermLevel(int kind) { return kind == ElementKind::SensorLevels ? 100 : 255; }

void ConditionTerms::Load(const ConditionRec& rec) {
    rows_ = {};
    selected_ = -1;
    for (int i = 0; i < ConditionTermRows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int kind = rec.TermKind[at];
        // Skipping leaves the row empty instead of closing the gap, so row and term indexes stay
        // equal.
        if (kind == 0) continue;
        ConditionTermRow& row = rows_[at];
        row.Key = ElementKey(kind, rec.TermNumber[at]);
        // Kind 3 with level 100 gives 3 * 256 + 100 = 868; ToRecord takes the 100 back from the
        // low byte.
        row.LevelTag = kind * 256 + rec.TermLevel[at];
        row.Compare = TermCompare(rec.TermOperator[at]);
        row.Logic = TermLogic(rec.TermOperator[at]);
        // Overwritten at each used term, so the last one ends up selected.
        selected_ = i;
    }
}

ConditionRec ConditionTerms::ToRecord(std::string_view rawName) const {
    ConditionRec rec;
    rec.Name.Assign(rawName);
    for (int i = 0; i < ConditionTermRows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const ConditionTermRow& row = rows_[at];
        if (!row.Used()) continue;
        rec.TermKind[at] = static_cast<Byte>(row.ElementKind());
        rec.TermNumber[at] = static_cast<Byte>(row.ElementNumber());
        rec.TermLevel[at] = static_cast<Byte>(row.LevelTag & 0xFF);
        rec.TermOperator[at] = PackTermOperator(row.Compare, row.Logic);
    }
    return rec;
}

int ConditionTerms::RowCount() const {
    int count = 0;
    for (const ConditionTermRow& row : rows_) count += row.Used() ? 1 : 0;
    return count;
}

bool ConditionTerms::IsTerm(std::int32_t key) const {
    for (const ConditionTermRow& row : rows_)
        if (row.Used() && row.Key == key) return true;
    return false;
}

bool ConditionTerms::CanAdd(std::int32_t key) const {
    // A key of kind 0 is refused because its row would still count as empty.
    return ElementKeyKind(key) != 0 && RowCount() < ConditionTermRows && !IsTerm(key);
}

int ConditionTerms::FirstFreeRow() const {
    for (int i = 0; i < ConditionTermRows; ++i)
        if (!rows_[static_cast<std::size_t>(i)].Used()) return i;
    return -1;
}

int ConditionTerms::FirstTermRow() const {
    for (int i = 0; i < ConditionTermRows; ++i)
        if (rows_[static_cast<std::size_t>(i)].Used()) return i;
    return -1;
}

int ConditionTerms::Add(std::int32_t key) {
    if (!CanAdd(key)) return -1;
    // Cannot be -1 here: CanAdd has just confirmed that fewer than five rows are used.
    const int row = FirstFreeRow();
    const int kind = ElementKeyKind(key);
    rows_[static_cast<std::size_t>(row)] = {key, kind * 256 + NewTermLevel(kind), CompareOperator::Equal,
                                            LogicOperator::Or};
    selected_ = row;
    return row;
}

int ConditionTerms::Delete() {
    if (selected_ < 0 || !rows_[static_cast<std::size_t>(selected_)].Used()) return selected_;
    // With rows 0 to 3 used and row 1 selected, rows 2 and 3 move to 1 and 2, and empty row 4
    // moves to 3. The selection stays at 1, now the former row 2.
    for (int r = selected_; r < ConditionTermRows - 1; ++r)
        rows_[static_cast<std::size_t>(r)] = rows_[static_cast<std::size_t>(r + 1)];
    rows_[ConditionTermRows - 1] = {};
    // Reached with an empty row when the last term was deleted, or when a gap moved up into its
    // place.
    if (!rows_[static_cast<std::size_t>(selected_)].Used()) selected_ = -1;
    return selected_;
}

void ConditionTerms::Select(int row) {
    selected_ = row >= 0 && row < ConditionTermRows && rows_[static_cast<std::size_t>(row)].Used() ? row : -1;
}

void ConditionTerms::SetLevelTag(int row, std::int32_t tag) {
    // The tag is stored as given, so the caller supplies the kind part as well. Rows outside the
    // table are ignored.
    if (row >= 0 && row < ConditionTermRows) rows_[static_cast<std::size_t>(row)].LevelTag = tag;
}

void ConditionTerms::SetCompare(int row, int compare) {
    if (row >= 0 && row < ConditionTermRows)
        rows_[static_cast<std::size_t>(row)].Compare = StepCompareOperator(compare, 0);
}

void ConditionTerms::SetLogic(int row, int logic) {
    if (row >= 0 && row < ConditionTermRows) rows_[static_cast<std::size_t>(row)].Logic = StepLogicOperator(logic, 0);
}

}  // namespace zeb
