/*
 * Builds offset lines and picks circle crossings for the dimension shapes, passing on an empty
 * result when a segment has no direction or no crossing exists.
 */
#include "annotation/dimension_geometry.h"

#include "geometry/intersections.h"
#include "geometry/tolerances.h"
#include "model/rows.h"

namespace ravelin {

std::optional<segment> offset_line_by_points_to_side(const segment& line, double by, point side) {
    // A negative side means right of the line, where the shift to the left must be negative.
    return shifted_left({flat(line.start), flat(line.end)}, side_of(line, side) < 0 ? -by : by);
}

std::optional<segment> offset_line_by_id_to_side(int row, double by, point side) {
    return offset_line_by_points_to_side(cad_object(row).as_segment(), by, side);
}

std::optional<segment> offset_point_on_line(const segment& line, double by) {
    const auto along = unit(line.direction());
    if (!along)
        return std::nullopt;
    // With `by` 2, a line from 0 to 10 becomes 2 to 8; beyond half the length the ends pass each
    // other.
    return segment{flat(line.start) + *along * by, flat(line.end) - *along * by};
}

std::optional<point> circle_line_intersection_by_points(const circle& rim, const segment& line) {
    const auto crossings = intersect(line, rim);
    if (!crossings)
        return std::nullopt;
    // Zero on the segment, otherwise the distance past its nearer end: for 0 to 10, a crossing at
    // 12 gives 7 - 5 = 2.
    const auto overshoot = [&](point p) {
        return std::max(0.0, distance(p, midpoint(line.start, line.end)) - line.length() / 2);
    };
    return overshoot(crossings->first) <= overshoot(crossings->second) + tolerance::rounding
               ? crossings->first
               : crossings->second;
}

} // namespace ravelin
