#pragma once
// The rows of a mood editor without the window: the steps of a local or timed local mood (at most ten) and
// the extra functions of a general mood (at most five). A row holds a target (kind and number), its level
// byte and, in a timed mood, its delay in seconds. Step j of a stored record is shown in row j, so a stored
// record with an empty step between used ones keeps its gap; a new row goes into the first empty row, so a
// stored step is never written over.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeb {

struct MoodStepRow {
    int Kind = 0;    // ElementKind of the target; 0 = an empty row
    int Number = 0;  // the target's index
    int Level = 0;   // level byte
    int Delay = 0;   // seconds after the previous step (timed local moods)

    bool Used() const { return Kind != 0; }
    // The row's ElementKey (kind * 256 + number), 0 for an empty row.
    std::int32_t Key() const { return Used() ? Kind * 256 + Number : 0; }
};

class MoodStepRows {
public:
    explicit MoodStepRows(int capacity) : rows_(static_cast<std::size_t>(capacity)) {}

    int Capacity() const { return static_cast<int>(rows_.size()); }
    // Rows in use (RowCount).
    int Count() const;
    bool Full() const { return Count() >= Capacity(); }
    const MoodStepRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    MoodStepRow& Row(int row) { return rows_.at(static_cast<std::size_t>(row)); }

    // Puts a step into row (loading step j into row j). Nothing for a row outside the table.
    void Place(int row, const MoodStepRow& step);
    // Adds a step in the first empty row; the row, or -1 when every row is used.
    int Add(const MoodStepRow& step);
    // Removes row: every row after it moves up one place and the last row becomes empty. Returns the row
    // to select afterwards (the same index when it still holds a step, else -1).
    int Delete(int row);
    // True when a used row targets key.
    bool HasKey(std::int32_t key) const;

    // The event start of every row (the running total of the delays up to and including the row), in
    // seconds, without overflow; an empty row repeats the total before it.
    std::vector<long long> EventStarts() const;

private:
    std::vector<MoodStepRow> rows_;
};

// The level a new step of a local or timed local mood starts at: 1 for an audio command button (44),
// 5 for the buzzer (51), else 255 (On).
int NewLocalMoodStepLevel(int kind);

// The element kind whose group entry shows a target in the function-group lists: 65 for the sensor
// functions (21..27), 66 for the audio commands (32..49), else the kind itself. Those two groups list their
// entries under the whole ElementKey; every other group under the element number.
int TargetGroupOfKind(int kind);
bool GroupListsWholeKeys(int group);

}  // namespace zeb
