// Ellipses and the two kinds of cubic curve.
#pragma once

#include "geometry/point.h"

namespace ravelin {

// The distances from a point of an ellipse to its two foci add up to its major axis.
struct ellipse_foci {
    point first;
    point second;
    double major_axis = 0;
};

struct ellipse_shape {
    point center;
    double radius_a = 0; // along the base line
    double radius_b = 0; // across it
    double rotation = 0; // of the base line, in degrees

    // The point of that parameter angle, at z = 0.
    point point_at(double degrees) const;

    // On whichever axis is the longer: the first where the parameter angle 0 points, or 90 for
    // an ellipse taller than its base line, and the second opposite; both in the centre of a
    // circle. At z = 0.
    ellipse_foci foci() const;

    // The point of the outline nearest to p, at z = 0.
    point nearest_point(point p) const;
};

// The four points that define a cubic curve.
struct cubic {
    point p0;
    point p1;
    point p2;
    point p3;
};

// The Bézier curve from p0 (t = 0) to p3 (t = 1).
point bezier_point(const cubic& curve, double t);

// The Catmull-Rom segment of tension 0.5 from p1 (t = 0) to p2 (t = 1).
point catmull_rom_point(const cubic& curve, double t);

} // namespace ravelin
