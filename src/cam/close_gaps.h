// Ends that meet need not coincide: a hand-drawn corner falls short or overshoots by up to a
// millimetre. The geometry of the later stages needs an outline without such flaws.
#pragma once

#include "geometry/edge.h"

namespace ravelin {

// The loop with each edge starting exactly where the one before it ends.
std::vector<edge> close_gaps(const std::vector<edge>& loop);

} // namespace ravelin
