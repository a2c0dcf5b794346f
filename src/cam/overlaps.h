// Pieces of one side, drawn in line so that they overlap, are cut once.
#pragma once

#include "cam/strokes.h"

namespace ravelin {

// Two lines overlap where an end of each lies on the other, within tolerance::meeting and away from
// that one's ends, and the far end of each lies within tolerance::meeting of the line through the
// other. Where neither of those two ends lies on a third stroke or meets an end by the rules of
// find_junctions(), the two are made to meet: the shorter line, or of two as long to the last digit
// of the G-code the one whose leftmost end lies farther right or, as far left, higher, ends where
// the other ends. Only the strokes change: the drawing stays as drawn.
void join_overlapping_pieces(std::vector<stroke>& strokes);

} // namespace ravelin
