// The constructions that dimensions are built from, in the plane z = 0. Each gives nothing for a
// segment without length.
#pragma once

#include "geometry/circle.h"
#include "geometry/segment.h"

namespace ravelin {

// The segment moved sideways towards a point; to its left when the point lies on its line.
std::optional<segment> offset_line_by_points_to_side(const segment& line, double by, point side);
std::optional<segment> offset_line_by_id_to_side(int row, double by, point side);

// Each end moved that far towards the other.
std::optional<segment> offset_point_on_line(const segment& line, double by);

// Of the two crossings with the infinite line, the one on the segment or else nearer to it. When
// both lie on it, the one further along.
std::optional<point> circle_line_intersection_by_points(const circle& rim, const segment& line);

} // namespace ravelin
