/*
 * Measures, cuts and intersects directed lines and arcs, and tests chains of them. Most functions
 * rest on parameter_of, which places a point along the carrier; a value from 0 to 1 means that it
 * falls within the edge. A sweep of 0 marks a line and its sign gives an arc's direction, so the
 * functions branch on is_arc and carry the sign through. Ends are stored as well as centre and
 * radius, which lets neighbouring edges share exactly equal points.
 */
#include "geometry/edge.h"

namespace ravelin {
namespace {

circle carrier_circle(const edge& arc) { return {arc.center, arc.radius}; }

bool spans(const edge& piece, point p) {
    const double t = piece.parameter_of(p);
    return t >= 0 && t <= 1;
}

// Away from their ends, two edges come nearest on a line that is square to both.
double distance_across(const edge& arc, const edge& other) {
    // The line square to both runs through the two centres, or from the arc's centre square to the
    // other line. Concentric arcs have no such single direction; the result is then HUGE_VAL and
    // the ends decide.
    const auto across =
        unit(other.is_arc() ? other.center - arc.center : left_normal(other.end - other.start));
    double least = HUGE_VAL;
    if (across)
        for (const double side : {arc.radius, -arc.radius})
            if (const point p = arc.center + *across * side; spans(arc, p))
                least = std::min(least, distance(other, p));
    return least;
}

} // namespace

double edge::length() const {
    return is_arc() ? radius * to_radians(std::abs(sweep)) : distance(start, end);
}

point edge::point_at(double t) const {
    // The stored ends are returned untouched, because rotating the start through the sweep could
    // miss the end by a rounding error and open a joint.
    if (t == 0 || t == 1)
        return t == 0 ? start : end;
    return is_arc() ? rotated(start, sweep * t, center) : start + (end - start) * t;
}

double edge::parameter_of(point p) const {
    // A line without length would divide by zero, so it gets 0.
    if (!is_arc())
        return start == end ? 0 : dot(p - start, end - start) / dot(end - start, end - start);
    const point from = start - center;
    const double turn = angle_of({dot(from, p - center), cross(from, p - center)});
    // The turn is measured from the middle of the sweep, which puts the jump in the angle opposite
    // the arc. With a sweep of 90, a turn of 90 gives 0.5 + 45 / 90 = 1, and one of -10 gives 0.5
    // - 55 / 90, just below 0.
    return 0.5 + principal_angle(turn - sweep / 2) / sweep;
}

point edge::heading_at(point p) const {
    // The left normal of the radius points counter-clockwise, and the sign of the sweep turns it
    // round for a clockwise arc. At the centre, or on a line without length, the heading falls
    // back to +x.
    const point along = is_arc() ? left_normal(p - center) * std::copysign(1, sweep) : end - start;
    return unit(along).value_or(point{1, 0});
}

edge edge::part(double from, double to) const {
    return {point_at(from), point_at(to), center, radius, sweep * (to - from)};
}

edge edge_between(point start, point end, double sweep) {
    if (sweep == 0)
        return {start, end};
    // From 0,0 to 2,0 with a sweep of 90 the midpoint is 1,0, the normal 0,2 and the divisor 2, so
    // the centre is 1,1. Beyond 180 the tangent turns negative and the centre moves to the other
    // side.
    const point center =
        midpoint(start, end) + left_normal(end - start) / (2 * std::tan(to_radians(sweep / 2)));
    return {start, end, center, distance(center, start), sweep};
}

edge arc_about(point center, point start, double sweep) {
    // A full turn reuses its start, so that it closes exactly.
    const point end = std::abs(sweep) >= 360 ? start : rotated(start, sweep, center);
    return {start, end, center, distance(center, start), sweep};
}

std::vector<edge> reversed(const std::vector<edge>& chain) {
    std::vector<edge> result(chain.size());
    // Both the order of the edges and the direction of each are turned round, so the result is
    // still connected.
    std::transform(chain.rbegin(), chain.rend(), result.begin(),
                   [](const edge& piece) { return piece.reversed(); });
    return result;
}

box bounds(const edge& piece) {
    box result = box::spanning(piece.start, piece.end);
    if (piece.is_arc())
        for (const point axis : {point{1, 0}, point{0, 1}, point{-1, 0}, point{0, -1}})
            if (const point extreme = piece.center + axis * piece.radius; spans(piece, extreme))
                result.include(extreme);
    return result;
}

box bounds(const std::vector<edge>& chain) {
    box result = bounds(chain.front());
    for (const edge& piece : chain)
        result.include(bounds(piece));
    return result;
}

double distance(const edge& piece, point p) {
    // A full turn has a point in every direction, so its ends need no separate test.
    const double t = piece.is_full_turn() ? 0.5 : piece.parameter_of(p);
    if (t <= 0 || t >= 1)
        return distance(t <= 0 ? piece.start : piece.end, p);
    return piece.is_arc() ? std::abs(distance(piece.center, p) - piece.radius)
                          : distance(piece.point_at(t), p);
}

double distance(const edge& a, const edge& b) {
    // The least distance lies at an end, at a crossing, or on a line square to both edges. The
    // last can add something only if one of them is an arc.
    double least = std::min(
        {distance(a, b.start), distance(a, b.end), distance(b, a.start), distance(b, a.end)});
    for_each_crossing(a, b, 0, [&](double /*on_a*/, double /*on_b*/) { least = 0; });
    if (a.is_arc())
        return std::min(least, distance_across(a, b));
    return b.is_arc() ? std::min(least, distance_across(b, a)) : least;
}

std::optional<point_pair> intersect_carriers(const edge& a, const edge& b) {
    // The chord is laid through the smaller circle, where it is the more exact.
    if (a.is_arc() && b.is_arc())
        return a.radius <= b.radius ? intersect(carrier_circle(a), carrier_circle(b))
                                    : intersect(carrier_circle(b), carrier_circle(a));
    if (a.is_arc())
        return intersect(segment{b.start, b.end}, carrier_circle(a));
    if (b.is_arc())
        return intersect(segment{a.start, a.end}, carrier_circle(b));
    const auto crossing = intersect(segment{a.start, a.end}, segment{b.start, b.end});
    return crossing ? std::optional(point_pair{*crossing, *crossing}) : std::nullopt;
}

int ray_crossings(const edge& piece, point p) {
    // Counting just one of the two boundaries keeps a shared vertex from counting twice: at height
    // 5, an edge from 0 to 5 does not pass, but the next from 5 to 9 does.
    const auto passes = [&](point from, point to) { return (from.y > p.y) != (to.y > p.y); };
    if (!piece.is_arc())
        return passes(piece.start, piece.end) &&
               (side_of({piece.start, piece.end}, p) > 0) == (piece.end.y > p.y);

    // Between its top and its bottom an arc only rises or falls, on one side of its centre.
    const edge arc = piece.sweep > 0 ? piece : piece.reversed();
    const double height = p.y - arc.center.y;
    const double half_chord = std::sqrt(std::max(0.0, arc.radius * arc.radius - height * height));
    const double first_angle = angle_of(arc.start - arc.center);
    // Half 0 runs from -90 to 90 and half 1 from 90 to 270: a start at 100 gives floor(190 / 180)
    // = 1.
    int half = static_cast<int>(std::floor((first_angle + 90) / 180)); // even on the right
    int count = 0;
    for (point from = arc.start;; ++half) {
        // A start below -90 gives half -1, whose remainder is -1, so the test compares with 0 and
        // not with 1.
        const double side = half % 2 == 0 ? 1 : -1;
        const bool is_last = half * 180 + 90 >= first_angle + arc.sweep;
        const point to = is_last ? arc.end : arc.center + point{0, side * arc.radius};
        // At the height of p this half of the circle lies half_chord to its own side of the
        // centre, and it counts only if that is to the right of p.
        count += passes(from, to) && arc.center.x + side * half_chord > p.x;
        if (is_last)
            return count;
        from = to;
    }
}

double clockwise_area(const std::vector<edge>& loop) {
    double twice = 0;
    for (const edge& piece : loop) {
        const double turn = to_radians(piece.sweep);
        // The cross products add up to twice the area of the polygon through the ends, and the
        // second term adds the piece between each arc and its chord, which is 0 for a line. Both
        // are positive counter-clockwise, hence the subtraction: a counter-clockwise unit circle
        // gives -2 pi here and an area of -pi. Measuring from the first start keeps the products
        // small for a loop far from the origin.
        twice -= cross(piece.start - loop.front().start, piece.end - loop.front().start) +
                 piece.radius * piece.radius * (turn - std::sin(turn));
    }
    return twice / 2;
}

} // namespace ravelin
