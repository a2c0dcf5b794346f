// The finders of an object's characteristic points. Each scans the candidate rows from the lowest;
// the first point within reach of the cursor becomes the snap point and gets a marker.
#pragma once

#include "geometry/point.h"
#include "snap/candidates.h"

#include <optional>

namespace ravelin {

void object_select_line_startpoint(const snap_candidates& rows);
void object_select_line_endpoint(const snap_candidates& rows);
void object_select_line_midpoint(const snap_candidates& rows);
void object_select_centerpoint(const snap_candidates& rows);
void object_select_circle_4p_intersection(const snap_candidates& rows);

// These three start from the start point of the object being drawn.
void object_select_line_perpendicular(const snap_candidates& rows);
void object_select_line_tangent_arc(const snap_candidates& rows);
void object_select_line_tangent_circle(const snap_candidates& rows);

// Hovers every line, circle and arc in reach. With exactly two lines, or one line and one circle
// or arc, it snaps to where they meet when extended.
void object_select_line_intersection(const snap_candidates& rows);

// Where the lines of two rows meet when extended; nothing for parallel ones.
std::optional<point> line_line_intersection_by_id(int first, int second);

} // namespace ravelin
