// The finders of an object's characteristic points. Each scans the committed rows from row 0; the
// first point within reach of the cursor becomes the snap point and gets a marker.
#pragma once

#include "geometry/point.h"

#include <optional>

namespace ravelin {

void object_select_line_startpoint();
void object_select_line_endpoint();
void object_select_line_midpoint();
void object_select_centerpoint();
void object_select_circle_4p_intersection();

// These three start from the start point of the object being drawn.
void object_select_line_perpendicular();
void object_select_line_tangent_arc();
void object_select_line_tangent_circle();

// Hovers every line, circle and arc in reach. With exactly two lines, or one line and one circle
// or arc, it snaps to where they meet when extended.
void object_select_line_intersection();

// Where the lines of two rows meet when extended; nothing for parallel ones.
std::optional<point> line_line_intersection_by_id(int first, int second);

} // namespace ravelin
