/*
 * Keeps many linked lists in one fixed pool of nodes, so that a table can tell, for each element,
 * which records refer to it. Add takes a node from the pool and puts it at the front of the list
 * for a section and index; Head and Next then walk that list, with node 0 as its end. The Write
 * methods copy payloads, links and list heads to a block, each returning the offset where the next
 * part starts. FollowFunction stands apart from the pool and finds the element that a function
 * record acts on.
 */
#include "centraltables/ReverseIndex.h"

#include <algorithm>
#include <utility>

#include "centraltables/TableModel.h"
#include "model/Prompter.h"

namespace zeb::tables {

namespace {
// The two overflow boxes carry the configuration program's own title.
constexpr const char* ProgramTitle = "BRINDEL";
}

// Follows a single step: if the target is itself a function, it is returned as it is, so records
// that point at each other cannot cause a loop.
std::optional<Target> FollowFunction(const Installation& inst, int kind, int n) {
    const auto& lim = Limits(inst);
    switch (kind) {
        case 4:
            if (n < Clamp(lim.MaxIfThenElses, static_cast<int>(inst.IfThenElses.size())))
                return Target{inst.IfThenElses[n].ThenKind, inst.IfThenElses[n].ThenNumber};
            return std::nullopt;
        case 5: case 12:
            if (n < Clamp(lim.MaxTimedFunctions, static_cast<int>(inst.TimedFunctions.size())))
                return Target{inst.TimedFunctions[n].TargetKind, inst.TimedFunctions[n].TargetNumber};
            return std::nullopt;
        case 6: case 55:
            if (n < Clamp(lim.MaxMotors, static_cast<int>(inst.Motors.size()))) {
                const auto& m = inst.Motors[n];
                // A direction relay of 255 marks a motor without relays of its own. Its power
                // output is then numbered from 1, with 0 for none, and is returned zero-based
                // under the same kind: output 5 gives number 4.
                if (m.DirectionRelay == 255) {
                    if (m.PowerOutput == 0) return std::nullopt;
                    return Target{kind, m.PowerOutput - 1};
                }
                // A relay-driven motor resolves to kind 1, with kind 6 choosing the direction
                // relay and kind 55 the power relay.
                return Target{1, kind == 6 ? m.DirectionRelay : m.PowerOutput};
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Node 0 is allocated but never handed out, because 0 means "no node". The counters are set from
// firstNode_, so that member must be declared before them in the class. Node numbers are stored as
// int16_t, which limits lastNode to 32767.
ReverseIndex::ReverseIndex(int firstNode, int lastNode, std::vector<int> sectionSizes, std::string overflowText)
    : nodes_(static_cast<size_t>(std::max(lastNode, 0) + 1)),
      firstNode_(std::clamp(firstNode, 0, std::max(lastNode, 0))),
      lastNode_(std::max(lastNode, 0)),
      countDown_(firstNode_),
      spare_(firstNode_ + 1),
      overflowText_(std::move(overflowText)) {
    heads_.reserve(sectionSizes.size());
    for (int size : sectionSizes) heads_.emplace_back(static_cast<size_t>(std::max(size, 0)), int16_t{0});
}

int ReverseIndex::Take() {
    // Nodes go out from firstNode_ down to 1 and then from firstNode_ + 1 up to lastNode_. With
    // 999 and 1000 the order is 999, 998, ..., 1, 1000, and after that 0 reports an empty pool.
    if (countDown_ > 0) return countDown_--;
    if (spare_ <= lastNode_) return spare_++;
    return 0;
}

int ReverseIndex::Add(int head, int index, uint8_t payload0, uint8_t payload1) {
    if (head < 0 || head >= static_cast<int>(heads_.size())) return 0;
    auto& section = heads_[static_cast<size_t>(head)];
    // The range checks come before Take, so a reference outside the sections costs no node and
    // shows no box.
    if (index < 0 || index >= static_cast<int>(section.size())) return 0;
    const int node = Take();
    if (node == 0) {
        BoxRequest box;
        box.Title = ProgramTitle;
        box.Text = overflowText_;
        box.Buttons = BoxButtons::Ok;
        CurrentPrompter().Show(box);
        return 0;
    }
    auto& n = nodes_[static_cast<size_t>(node)];
    // The old head must be saved as the link before the head is replaced, or the rest of the list
    // would be lost. Adding payload 3 and then 7 to one element of a fresh pool starting at 999
    // gives head 998 (7), then 999 (3), then 0. Equal payloads are not merged.
    n.next = section[static_cast<size_t>(index)];
    n.payload[0] = payload0;
    n.payload[1] = payload1;
    section[static_cast<size_t>(index)] = static_cast<int16_t>(node);
    return node;
}

int ReverseIndex::Head(int head, int index) const {
    if (head < 0 || head >= static_cast<int>(heads_.size())) return 0;
    const auto& section = heads_[static_cast<size_t>(head)];
    if (index < 0 || index >= static_cast<int>(section.size())) return 0;
    return section[static_cast<size_t>(index)];
}

int ReverseIndex::Next(int node) const {
    return (node >= 0 && node <= lastNode_) ? nodes_[static_cast<size_t>(node)].next : 0;
}

uint8_t ReverseIndex::Payload(int node, int which) const {
    if (node < 0 || node > lastNode_ || which < 0 || which > 1) return 0;
    return nodes_[static_cast<size_t>(node)].payload[which];
}

int ReverseIndex::WritePayload(blockio::Writer& w, int offset, int which) const {
    // Node 0 and unused nodes are written too, so a node's number is also its position in the
    // block.
    for (int j = 0; j <= lastNode_; ++j) w.Byte(offset + j, Payload(j, which));
    return offset + lastNode_ + 1;
}

int ReverseIndex::WriteLinks(blockio::Writer& w, int offset) const {
    for (int j = 0; j <= lastNode_; ++j) w.Word(offset + 2 * j, nodes_[static_cast<size_t>(j)].next);
    return offset + 2 * (lastNode_ + 1);
}

int ReverseIndex::WriteHeads(blockio::Writer& w, int offset, int head) const {
    if (head < 0 || head >= static_cast<int>(heads_.size())) return offset;
    const auto& section = heads_[static_cast<size_t>(head)];
    for (size_t j = 0; j < section.size(); ++j) w.Word(offset + 2 * static_cast<int>(j), section[j]);
    return offset + 2 * static_cast<int>(section.size());
}

}  // namespace zeb::tables
