/*
 * Works out the turns of arcs, builds circles and arcs from points, and finds their bounds. Arcs
 * are stored counter-clockwise only, so sweep, covers and the bounds all measure from the start
 * angle through turn_between. Full turns need separate care, because their two ends point in the
 * same direction.
 */
#include "geometry/circle.h"

#include "geometry/segment.h"
#include "geometry/tolerances.h"

namespace ravelin {

// From 350 to 10 the difference is -340, which becomes 20. The last fmod matters for a tiny
// negative turn, where adding 360 can round to 360 itself and has to become 0.
double turn_between(double from_degrees, double to_degrees) {
    const double turn = std::fmod(std::fmod(to_degrees, 360) - std::fmod(from_degrees, 360), 360);
    return turn < 0 ? std::fmod(turn + 360, 360) : turn;
}

double principal_angle(double degrees) { return std::remainder(degrees, 360); }

double circular_arc::sweep() const {
    // A turned full circle is stored as a and a + 360, and a saved file rounds each of them.
    constexpr double rounded_full_turn = 360 - tolerance::saved_angle;
    return angle_end - angle_start >= rounded_full_turn ? 360
                                                        : turn_between(angle_start, angle_end);
}

// An arc from 10 to 400 is 390 past its start with a rest of 30, so its end becomes 40. From 0 to
// 720 the rest is 0 and the arc is returned as it is.
circular_arc within_one_turn(const circular_arc& bow) {
    const double past = bow.angle_end - bow.angle_start;
    const double rest = std::fmod(past, 360);
    if (past < 360 - tolerance::saved_angle || rest <= tolerance::saved_angle ||
        rest >= 360 - tolerance::saved_angle)
        return bow;
    circular_arc shorter = bow;
    shorter.angle_end = bow.angle_start + rest;
    return shorter;
}

bool circular_arc::covers(double degrees) const {
    const double turn = turn_between(angle_start, degrees);
    // A full turn covers its own start angle too, which the strict comparison alone would leave
    // out.
    return is_full_turn() || (turn > 0 && turn < sweep());
}

std::optional<point> project_on_circle(const circle& rim, point p) {
    const auto outward = unit(p - rim.center);
    if (!outward)
        return std::nullopt;
    return flat(rim.center) + *outward * rim.radius;
}

std::optional<circle> circle_through(point a, point b, point c) {
    const point to_b = flat(b - a);
    const point to_c = flat(c - a);
    const double turn = cross(to_b, to_c);
    // The cross product divided by the longer length is the distance of the other point from that
    // side's line, so the limit is a distance and not an area.
    if (std::abs(turn) <= tolerance::rounding * std::max(length(to_b), length(to_c)))
        return std::nullopt;
    // For a = 0,0, b = 2,0 and c = 0,2 the turn is 4, the bracket is 8,-8, its left normal 8,8,
    // and the centre 1,1.
    const point to_center =
        left_normal(to_b * dot(to_c, to_c) - to_c * dot(to_b, to_b)) / (2 * turn);
    const double radius = length(to_center);
    if (!std::isfinite(radius))
        return std::nullopt;
    return circle{flat(a) + to_center, radius};
}

std::optional<circular_arc> arc_through(point a, point b, point c) {
    const auto rim = circle_through(a, b, c);
    if (!rim)
        return std::nullopt;
    const double angle_a = angle_of(a - rim->center);
    const double angle_c = angle_of(c - rim->center);
    // Points that run clockwise get their ends swapped, since an arc can only run
    // counter-clockwise.
    const bool counter_clockwise = cross(b - a, c - a) > 0;
    return counter_clockwise ? circular_arc{*rim, angle_a, angle_c}
                             : circular_arc{*rim, angle_c, angle_a};
}

box bounds(const circle& rim) {
    const point corner{rim.radius, rim.radius};
    return box::spanning(rim.center - corner, rim.center + corner);
}

box bounds(const circular_arc& bow) {
    box result = box::spanning(bow.point_at(bow.angle_start), bow.point_at(bow.angle_end));
    // An arc can reach beyond the box of its ends only where it passes an axis direction: one from
    // 45 to 135 needs its top at 90.
    for (const double extreme : {0, 90, 180, 270})
        if (bow.covers(extreme))
            result.include(bow.point_at(extreme));
    return result;
}

} // namespace ravelin
