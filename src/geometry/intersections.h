// Where infinite lines and full circles meet. All results lie at z = 0.
#pragma once

#include "geometry/circle.h"
#include "geometry/segment.h"

#include <optional>

namespace ravelin {

// Two solutions; they coincide where the shapes only touch.
struct point_pair {
    point first;
    point second;

    // The second on a tie.
    point nearer_to(point target) const { return nearer_of(first, second, target); }
};

// Nothing for parallel lines.
std::optional<point> intersect(const segment& a, const segment& b);

// The first point lies further along the line's direction than the second.
std::optional<point_pair> intersect(const segment& line, const circle& rim);

// Seen from the centre of a towards that of b, the first point lies right and the second left.
// Nothing for circles with one centre.
std::optional<point_pair> intersect(const circle& a, const circle& b);

// Where the two tangents from p touch the circle; nothing when p lies inside.
std::optional<point_pair> tangent_points(point p, const circle& rim);

} // namespace ravelin
