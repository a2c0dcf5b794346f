/*
 * Finds where two lines cross by cross products, and reduces each meeting with a circle to a
 * chord: its middle, its direction and its depth from the centre. The circle functions differ in
 * how they find these, and chord_ends turns them into points. The sign of the direction they pass
 * decides which point comes first.
 */
#include "geometry/intersections.h"

#include "geometry/tolerances.h"

namespace ravelin {
namespace {

// The ends of the chord of a circle of that radius whose middle lies `depth` from the centre.
// A chord that misses the circle by no more than rounding touches it.
std::optional<point_pair> chord_ends(point middle, point along, double radius, double depth) {
    // Negated so that a depth that is not a number fails too.
    if (!(std::abs(depth) <= std::abs(radius) + tolerance::rounding))
        return std::nullopt;
    // Radius 5 and depth 3 give sqrt(2 * 8) = 4; the 0.0 catches a depth just past the rim.
    const point half = along * std::sqrt(std::max(0.0, (radius - depth) * (radius + depth)));
    if (!is_finite(middle + half))
        return std::nullopt;
    return point_pair{middle + half, middle - half};
}

} // namespace

std::optional<point> intersect(const segment& a, const segment& b) {
    const double turn = cross(a.direction(), b.direction());
    // Equality counts as parallel, so a segment without length, whose turn is 0, never reaches the
    // division.
    if (std::abs(turn) <= tolerance::rounding * std::min(a.length(), b.length()))
        return std::nullopt;
    const point crossing =
        flat(a.start) + a.direction() * (cross(b.start - a.start, b.direction()) / turn);
    return is_finite(crossing) ? std::optional(crossing) : std::nullopt;
}

std::optional<point_pair> intersect(const segment& line, const circle& rim) {
    const auto along = unit(line.direction());
    const auto foot = foot_on_line(line, rim.center);
    if (!along || !foot)
        return std::nullopt;
    return chord_ends(*foot, *along, rim.radius, distance(*foot, rim.center));
}

std::optional<point_pair> intersect(const circle& a, const circle& b) {
    const auto towards = unit(b.center - a.center);
    if (!towards)
        return std::nullopt;
    const double apart = distance(a.center, b.center);
    // Radii 3 and 4 with centres 5 apart give (-7 / 5 + 5) / 2 = 1.8. A negative depth puts the
    // chord behind the centre of a.
    const double depth = ((a.radius - b.radius) * (a.radius + b.radius) / apart + apart) / 2;
    return chord_ends(flat(a.center) + *towards * depth, -left_normal(*towards), a.radius, depth);
}

std::optional<point_pair> tangent_points(point p, const circle& rim) {
    const auto outward = unit(p - rim.center);
    if (!outward)
        return std::nullopt;
    const double depth = rim.radius * rim.radius / distance(p, rim.center);
    return chord_ends(flat(rim.center) + *outward * depth, left_normal(*outward), rim.radius,
                      depth);
}

} // namespace ravelin
