// Strings the strokes together. Closed loops are found first, so that no stray line opens one.
#pragma once

#include "cam/junctions.h"

namespace ravelin {

struct chain {
    std::vector<int> entries; // of each stroke in turn, the end at which the chain enters it
    bool is_closed = false;
};

// Every stroke is in exactly one chain. An end outside every loop that lies on another stroke, as
// at a tee, meets no end farther away than tolerance::meeting. The chains of one stroke come first,
// then the others, each kind in the order of their lowest strokes. A loop begins with its lowest
// stroke. A chain runs the way its lowest stroke does, except that an open one begins there if it
// can.
std::vector<chain> find_chains(const std::vector<stroke>& strokes);

} // namespace ravelin
