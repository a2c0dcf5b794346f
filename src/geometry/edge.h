// Straight or circular pieces with a direction of travel: what contours and tool paths are made of.
#pragma once

#include "geometry/intersections.h"

#include <vector>

namespace ravelin {

// Its carrier is the whole line or circle that it is a part of. A parameter runs along the carrier,
// from 0 at the start to 1 at the end.
struct edge {
    point start;
    point end;
    point center = {};
    double radius = 0;
    double sweep = 0; // degrees, positive counter-clockwise; 0 for a line

    bool is_arc() const { return sweep != 0; }
    bool is_full_turn() const { return std::abs(sweep) >= 360; }
    double length() const;

    point point_at(double t) const;

    // Of the point of the carrier that is nearest to p.
    double parameter_of(point p) const;

    // The direction of travel at that point of the carrier, of length 1.
    point heading_at(point p) const;

    // The carrier between two parameters, which may lie outside 0 to 1.
    edge part(double from, double to) const;

    edge reversed() const { return {end, start, center, radius, -sweep}; }
};

// The arc of that sweep, less than a full turn, between two points; a line for a sweep of 0.
edge edge_between(point start, point end, double sweep);

edge arc_about(point center, point start, double sweep);

std::vector<edge> reversed(const std::vector<edge>& chain);

box bounds(const edge& piece);
box bounds(const std::vector<edge>& chain); // of at least one edge

double distance(const edge& piece, point p);
double distance(const edge& a, const edge& b);

// Where the carriers meet. Two lines give their one point twice.
std::optional<point_pair> intersect_carriers(const edge& a, const edge& b);

// Calls visit(parameter on a, parameter on b) where the edges meet, or would if each were longer by
// `slack` at both ends.
template <class Visit>
void for_each_crossing(const edge& a, const edge& b, double slack, Visit visit) {
    const auto points = intersect_carriers(a, b);
    if (!points)
        return;
    const auto test = [&](point p) {
        const double on_a = a.parameter_of(p);
        if ((std::abs(on_a - 0.5) - 0.5) * a.length() > slack)
            return;
        const double on_b = b.parameter_of(p);
        if ((std::abs(on_b - 0.5) - 0.5) * b.length() <= slack)
            visit(std::clamp(on_a, 0.0, 1.0), std::clamp(on_b, 0.0, 1.0));
    };
    test(points->first);
    if (points->second != points->first)
        test(points->second);
}

// How often the edge passes the ray from p towards +x. A vertex on the ray counts as below it, so
// that the counts of a closed chain add up to an odd number exactly when p lies inside.
int ray_crossings(const edge& piece, point p);

// The area within a closed chain, positive when the chain runs clockwise.
double clockwise_area(const std::vector<edge>& loop);

} // namespace ravelin
