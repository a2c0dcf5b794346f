// Circles and circular arcs. Angles are degrees, counter-clockwise from +x.
#pragma once

#include "geometry/box.h"
#include "geometry/point.h"

#include <optional>

namespace ravelin {

struct circle {
    point center;
    double radius = 0;

    point point_at(double degrees) const { return center + polar(radius, degrees); }
};

// Runs counter-clockwise from angle_start to angle_end, through 0 when the start is the greater.
struct circular_arc : circle {
    double angle_start = 0;
    double angle_end = 0;

    // From 0 to 360. Equal angles give 0; an end 360 or more beyond the start gives a full turn.
    double sweep() const;
    bool is_full_turn() const { return sweep() == 360; }
    point middle() const { return point_at(angle_start + sweep() / 2); }

    // Whether the arc passes through that direction from its centre. Its two ends do not count.
    bool covers(double degrees) const;
};

// The same arc with its end less than a turn past its start. Ends a whole number of turns past the
// start keep their angles: they make a full turn.
circular_arc within_one_turn(const circular_arc& bow);

// The turn counter-clockwise from one direction to another, at least 0 and less than 360.
double turn_between(double from_degrees, double to_degrees);

// The same direction as an angle from -180 to 180.
double principal_angle(double degrees);

// The point of the circle in the direction of p, at z = 0; nothing when p is the centre.
std::optional<point> project_on_circle(const circle& rim, point p);

// Nothing when the three points lie on one line. The centre lies at z = 0.
std::optional<circle> circle_through(point a, point b, point c);

// The arc between a and c that passes through b; nothing when the three lie on one line.
std::optional<circular_arc> arc_through(point a, point b, point c);

box bounds(const circle& rim);
box bounds(const circular_arc& bow);

} // namespace ravelin
