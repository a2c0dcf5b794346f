// Where the torch pierces: off the path, in the scrap, a straight cut away from the path's start.
#pragma once

#include "cam/edge_index.h"

namespace ravelin {

struct lead_in_rules {
    double length = 0;
    double radius = 0; // of the tool
    bool is_hole = false;
};

// The lead-in of a closed path whose start keeps the radius from all the contours. It comes square
// from the left, onto a line in a hole at 45 degrees. Where that would come too near a contour, it
// is turned and shortened to pierce as far from the contours as it can. A negative length or radius
// is taken at its word.
edge lead_in(const std::vector<edge>& path, const lead_in_rules& rules, const edge_index& contours);

} // namespace ravelin
