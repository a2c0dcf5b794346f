// The stage that finishes the tool paths, now with an eye on the other contours: their corners,
// where they start, and their lead-ins.
#pragma once

#include "cam/auto_offset.h"

namespace ravelin {

// Appends the rows of all tool paths, and then one lead-in row for each. Notes every open contour:
// the gap between its ends where that is short, with the closed contours inside it that the gap
// leaves cut the other way round, and the closed contours that it cuts into, near their edges or in
// their material.
void offset_intersection(const std::vector<offset_contour>& closed, double radius,
                         double lead_in_length, cam_notes& notes);

} // namespace ravelin
