/*
 * Keeps a fixed number of step rows in which gaps are allowed, and answers questions about them. A
 * row is free when its Kind is 0, and Add, Delete, Count and HasKey all rely on that.
 */
#include "editors/functions/MoodSteps.h"

namespace zeb {

int MoodStepRows::Count() const {
    int n = 0;
    for (const MoodStepRow& r : rows_) n += r.Used() ? 1 : 0;
    return n;
}

void MoodStepRows::Place(int row, const MoodStepRow& step) {
    if (row < 0 || row >= Capacity()) return;
    rows_[static_cast<std::size_t>(row)] = step;
}

int MoodStepRows::Add(const MoodStepRow& step) {
    if (!step.Used()) return -1;
    for (int i = 0; i < Capacity(); ++i) {
        if (!rows_[static_cast<std::size_t>(i)].Used()) {
            rows_[static_cast<std::size_t>(i)] = step;
            return i;
        }
    }
    return -1;
}

int MoodStepRows::Delete(int row) {
    if (row < 0 || row >= Capacity()) return -1;
    // Gaps move up like steps: deleting row 0 of A, B, empty, D leaves B, empty, D, empty and
    // returns 0; deleting row 1 instead returns -1.
    for (int i = row; i + 1 < Capacity(); ++i) rows_[static_cast<std::size_t>(i)] = rows_[static_cast<std::size_t>(i + 1)];
    rows_.back() = MoodStepRow{};
    return rows_[static_cast<std::size_t>(row)].Used() ? row : -1;
}

bool MoodStepRows::HasKey(std::int32_t key) const {
    for (const MoodStepRow& r : rows_)
        if (r.Used() && r.Key() == key) return true;
    return false;
}

std::vector<long long> MoodStepRows::EventStarts() const {
    std::vector<long long> starts;
    long long total = 0;
    for (const MoodStepRow& r : rows_) {
        // Delays 5, empty row, 10 give starts 5, 5, 15.
        if (r.Used()) total += r.Delay;
        starts.push_back(total);
    }
    return starts;
}

int NewLocalMoodStepLevel(int kind) { return kind == 44 ? 1 : kind == 51 ? 5 : 255; }

int TargetGroupOfKind(int kind) {
    if (kind >= 21 && kind <= 27) return 65;
    if (kind >= 32 && kind <= 49) return 66;
    return kind;
}

bool GroupListsWholeKeys(int group) { return group == 65 || group == 66; }

}  // namespace zeb
