#pragma once
// The node pool and list heads shared by the switch table (block 13) and the local-mood table (block 14).
//
// Each table lists, for every element a key or mood step can act on, the keys or moods that act on it as a
// singly linked list of numbered nodes; node 0 ends a list. Nodes are handed out counting down from a
// first number to 1, so that the usual tables come out with the numbers the unit has always received.
// The table layout holds entries for more nodes than that count (up to lastNode); those spare numbers are
// handed out afterwards, so that every key (every mood step) the installation can hold gets its node
// without moving any offset the unit reads. Only when the spares are used up too is an entry left out,
// with the overflow box.
//
// The heads are kept per section, apart from the nodes, so that a section longer than the node pool
// (local moods on the smallest model) never reaches outside it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "centraltables/BlockIo.h"
#include "model/Installation.h"

namespace zeb::tables {

// An element a key or mood step acts on, as (kind, number).
struct Target {
    int kind;
    int number;
};

// Where a target is listed: the head kind and the element's index in that section.
struct HeadEntry {
    int head;
    int index;
};

// Follows a function one step to the element it drives: the THEN part of an If-Then-Else (4), the target of
// a timed function or motion detector (5, 12), the relay of a motor (6 direction, 55 power; a motor on a
// motor-interface output is listed under that output). None for another kind, a number outside the model's
// part of its array, or a motor on output 0.
std::optional<Target> FollowFunction(const Installation& inst, int kind, int number);

class ReverseIndex {
public:
    // firstNode: the first node handed out (then counting down to 1); lastNode: the highest node number
    // the layout holds. sectionSizes: entries of each head kind, by head number.
    ReverseIndex(int firstNode, int lastNode, std::vector<int> sectionSizes, std::string overflowText);

    // Puts a node for payload (one or two bytes) in front of the list of head `head`, entry `index`.
    // An index outside the section adds nothing. Returns the node, or 0 when none was added.
    int Add(int head, int index, uint8_t payload0, uint8_t payload1 = 0);

    int Head(int head, int index) const;
    int Next(int node) const;
    uint8_t Payload(int node, int which) const;
    int LastNode() const { return lastNode_; }

    // Writes the node section of one payload byte (entries 0..lastNode) at offset; returns the next offset.
    int WritePayload(blockio::Writer& w, int offset, int which) const;
    // Writes the links of nodes 0..lastNode, high byte first; returns the next offset.
    int WriteLinks(blockio::Writer& w, int offset) const;
    // Writes the heads of one section; returns the next offset.
    int WriteHeads(blockio::Writer& w, int offset, int head) const;

private:
    int Take();

    struct Node {
        int16_t next = 0;
        uint8_t payload[2] = {0, 0};
    };
    std::vector<Node> nodes_;                 // 0..lastNode
    std::vector<std::vector<int16_t>> heads_;  // by head kind, by element index
    int firstNode_;
    int lastNode_;
    int countDown_;  // next node of the counting-down run; 0 when that run is used up
    int spare_;      // next spare node above firstNode
    std::string overflowText_;
};

}  // namespace zeb::tables
