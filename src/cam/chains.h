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

// Whether an open chain of that length, from one end to the other, looks meant to be closed.
inline bool looks_closed(point from, point to, double length) {
    return distance(from, to) < gap_to_length * length;
}

// Every stroke is in exactly one chain. An end that lies on another stroke, as at a tee, meets no
// end farther away than tolerance::meeting, but for a corner drawn past: the nearer end of that
// stroke, where it was joined to it from afar or lies within tolerance::corner_gap before it, and
// that end makes no corner with a third stroke once the ends that lie on strokes are left where
// they are drawn (no end of one meets it within tolerance::meeting, nor within
// tolerance::corner_gap where that stroke is held at its other end too), or meets only the next
// piece of its side, which runs on in line. Where ends of third strokes meet it only within
// tolerance::meeting, as a diagonal from it, the end turns it only to close an outline there: its
// stroke then lies in a loop, and without the turn in an open chain that looks closed and runs
// through the corner. It turns that corner, in an open chain too, where the corner lies on no third
// stroke, no end before it lies nearer by more than tolerance::meeting, no stroke runs beside this
// one from that corner to the same corner at its far end, and the chain that they join is closed or
// looks closed. The chains of one stroke come first, then the others, each kind in the order of
// their lowest strokes. A loop begins with its lowest stroke. A chain runs the way its lowest
// stroke does, except that an open one begins there if it can.
std::vector<chain> find_chains(const std::vector<stroke>& strokes);

} // namespace ravelin
