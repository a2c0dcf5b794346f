// Ellipses and the two kinds of cubic curve.
#pragma once

#include "geometry/point.h"

namespace ravelin {

struct ellipse_shape {
    point center;
    double radius_a = 0; // along the base line
    double radius_b = 0; // across it
    double rotation = 0; // of the base line, in degrees

    // The point of that parameter angle, at z = 0.
    point point_at(double degrees) const;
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
