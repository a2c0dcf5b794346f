// Axis-parallel rectangles in the x-y plane.
#pragma once

#include "geometry/point.h"

#include <algorithm>

namespace ravelin {

// spanning sorts each coordinate, so low never exceeds high in its result. There is no empty box:
// a running union has to start from its first member.
struct box {
    point low;
    point high;

    static box spanning(point a, point b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    double width() const { return high.x - low.x; }
    double height() const { return high.y - low.y; }
    point center() const { return midpoint(low, high); }

    // A point on the edge is outside.
    bool contains(point p) const {
        return low.x < p.x && p.x < high.x && low.y < p.y && p.y < high.y;
    }

    // Two corners suffice because the sides are axis-parallel. A box does not contain itself, as
    // its corners lie on its own edge.
    bool contains(const box& other) const { return contains(other.low) && contains(other.high); }

    box grown(double margin) const {
        return {low - point{margin, margin}, high + point{margin, margin}};
    }

    // The first spanning supplies the new minimum and the second the new maximum.
    void include(point p) { *this = {spanning(low, p).low, spanning(high, p).high}; }

    void include(const box& other) {
        include(other.low);
        include(other.high);
    }
};

} // namespace ravelin
