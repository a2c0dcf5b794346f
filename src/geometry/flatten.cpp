/*
 * Turns a curve, given as a function of a parameter from 0 to 1, into a chain of lines. The public
 * functions supply that function and a bound on its second derivative. The bound sets the number
 * of even steps, and a step whose line slants too far from the curve at either end is halved.
 */
#include "geometry/flatten.h"

#include "geometry/tolerances.h"

#include <functional>

namespace ravelin {
namespace {

using curve_function = std::function<point(double)>; // over 0 to 1

constexpr double largest_slant = to_radians(2); // of a line against the curve at its ends
constexpr double shortest_line = 2 * tolerance::resolution;

// Beyond a right angle the dot product is negative, so a line that doubles back slants too; a zero
// vector does not.
bool slants(point chord, point tangent) {
    return std::abs(cross(chord, tangent)) > largest_slant * dot(chord, tangent);
}

bool needs_halving(const curve_function& curve, double from, double to) {
    const point start = curve(from);
    const point end = curve(to);
    const double nudge = (to - from) / 64;
    // The length limit ends the halving at a cusp, where the direction may never settle.
    return distance(start, end) > shortest_line &&
           (slants(end - start, curve(from + nudge) - start) ||
            slants(end - start, end - curve(to - nudge)));
}

// `bend` bounds the second derivative, so a line over a step h strays at most bend * h² / 8.
std::vector<edge> flatten(const curve_function& curve, double bend) {
    // An ellipse of radius 10 has a bend of about 395, which gives 1 + 99 steps.
    const int steps = 1 + static_cast<int>(std::sqrt(bend / (8 * tolerance::flattening)));
    std::vector<double> ahead; // the nearest last
    for (int step = steps; step > 0; --step)
        ahead.push_back(static_cast<double>(step) / steps);

    std::vector<edge> lines;
    point pen = curve(0);
    for (double at = 0; !ahead.empty();) {
        if (needs_halving(curve, at, ahead.back())) {
            ahead.push_back((at + ahead.back()) / 2);
            continue;
        }
        at = ahead.back();
        ahead.pop_back();
        // After a skipped move the pen stays behind, so the next line starts where the last one
        // ended.
        if (const point next = curve(at); distance(pen, next) >= tolerance::resolution) {
            lines.push_back({pen, next});
            pen = next;
        }
    }
    if (!lines.empty())
        lines.back().end = curve(1);
    return lines;
}

} // namespace

std::vector<edge> flatten_ellipse(const ellipse_shape& oval) {
    const double radius = std::max(std::abs(oval.radius_a), std::abs(oval.radius_b));
    return flatten([&](double t) { return oval.point_at(t < 1 ? 360 * t : 0); },
                   4 * pi * pi * radius);
}

std::vector<edge> flatten_bezier(const cubic& curve) {
    const auto& [p0, p1, p2, p3] = curve;
    const double bend = 6 * std::max(length(p0 - p1 * 2 + p2), length(p1 - p2 * 2 + p3));
    return flatten([&curve](double t) { return flat(bezier_point(curve, t)); }, bend);
}

std::vector<edge> flatten_catmull_rom(const cubic& curve) {
    const auto& [p0, p1, p2, p3] = curve;
    // Each handle lies a sixth of its neighbours' distance from its end: x values 0, 3, 6, 9 give
    // 3, 4, 5, 6.
    return flatten_bezier({p1, p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2});
}

} // namespace ravelin
