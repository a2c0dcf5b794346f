/*
 * Measures and moves points against a line by projecting them on its direction. foot_parameter
 * does the division for both kinds of foot, and mirrored builds on the foot, while shifted_left
 * goes through unit. A line without length shows up as an empty optional, which the callers pass
 * on.
 */
#include "geometry/segment.h"

namespace ravelin {
namespace {

// Where the foot of the perpendicular from p lies: 0 at the start, 1 at the end.
std::optional<double> foot_parameter(const segment& line, point p) {
    const point along = line.direction();
    // For p = (1, 3) and a line from (0, 0) to (4, 0) this is 4 / 16 = 0.25; without length it is
    // 0 / 0, which the next line catches.
    const double t = dot(p - line.start, along) / dot(along, along);
    return std::isfinite(t) ? std::optional(t) : std::nullopt;
}

point point_at(const segment& line, double t) { return flat(line.start) + line.direction() * t; }

} // namespace

std::optional<point> unit(point v) {
    const double size = length(v);
    if (size == 0 || !std::isfinite(size))
        return std::nullopt;
    return flat(v) / size;
}

std::optional<point> foot_on_line(const segment& line, point p) {
    const auto t = foot_parameter(line, p);
    if (!t)
        return std::nullopt;
    return point_at(line, *t);
}

std::optional<point> foot_on_segment(const segment& line, point p) {
    const auto t = foot_parameter(line, p);
    if (!t || *t < 0 || *t > 1)
        return std::nullopt;
    return point_at(line, *t);
}

std::optional<point> mirrored(point p, const segment& axis) {
    const auto foot = foot_on_line(axis, p);
    if (!foot)
        return std::nullopt;
    // The foot is midway between p and its image. The subtraction leaves z at -p.z, so the height
    // is set again.
    return at_height(*foot * 2 - p, p.z);
}

std::optional<segment> shifted_left(const segment& line, double by) {
    const auto along = unit(line.direction());
    if (!along)
        return std::nullopt;
    const point shift = left_normal(*along) * by;
    return segment{line.start + shift, line.end + shift};
}

} // namespace ravelin
