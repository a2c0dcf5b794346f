// The corners of a tool path.
#pragma once

#include "cam/offset_loop.h"

namespace ravelin {

// The path with each round corner replaced by the crossing of its two neighbours, wherever they
// cross near the corner and the way there keeps the radius from all the contours. Each edge of the
// result starts exactly where the one before it ends.
std::vector<edge> join_corners(std::vector<path_piece> path, const edge_index& contours);

} // namespace ravelin
