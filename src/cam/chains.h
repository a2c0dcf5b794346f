// Strings the strokes together. Closed loops are found first, so that no stray line opens one.
#pragma once

#include "cam/junctions.h"

namespace ravelin {

struct chain {
    std::vector<int> entries; // of each stroke in turn, the end at which the chain enters it
    bool is_closed = false;
};

// A gap between the ends of an open chain that is shorter than this share of its length looks like
// one that was meant to be closed.
inline constexpr double gap_to_length = 0.1;

// Every stroke is in exactly one chain. An end that lies on another stroke, as at a tee, meets no
// end farther away than tolerance::meeting, except the nearer end of that stroke where that is a
// corner drawn past: where no other line that runs on ends on that stroke near it, and the chain
// that they join is closed or its gap is shorter than gap_to_length of it. The chains of one stroke
// come first, then the others, each kind in the order of their lowest strokes. A loop begins with
// its lowest stroke. A chain runs the way its lowest stroke does, except that an open one begins
// there if it can.
std::vector<chain> find_chains(const std::vector<stroke>& strokes);

} // namespace ravelin
