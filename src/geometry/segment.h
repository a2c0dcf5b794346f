// Straight segments, and the infinite lines through them.
#pragma once

#include "geometry/point.h"

#include <optional>

namespace ravelin {

struct segment {
    point start;
    point end;

    point direction() const { return flat(end - start); }
    double length() const { return distance(start, end); }
};

// v scaled to a length of 1, in the plane; nothing for a zero vector.
std::optional<point> unit(point v);

// Positive when p lies to the left of the line, negative to its right, 0 on it.
inline double side_of(const segment& line, point p) {
    return cross(line.direction(), p - line.start);
}

// The foot of the perpendicular from p on the infinite line, at z = 0; nothing for a segment
// without length.
std::optional<point> foot_on_line(const segment& line, point p);

// The same foot, but only when it lies on the segment, ends included.
std::optional<point> foot_on_segment(const segment& line, point p);

// p reflected in the infinite line, z kept; nothing for a segment without length.
std::optional<point> mirrored(point p, const segment& axis);

// The segment moved sideways, to its left for a positive distance; nothing without length.
std::optional<segment> shifted_left(const segment& line, double by);

} // namespace ravelin
