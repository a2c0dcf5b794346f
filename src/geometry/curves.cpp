#include "geometry/curves.h"

#include <algorithm>
#include <cmath>

namespace ravelin {

point ellipse_shape::point_at(double degrees) const {
    const point on_circle = polar(1, degrees);
    return flat(center) + rotated({radius_a * on_circle.x, radius_b * on_circle.y}, rotation);
}

ellipse_foci ellipse_shape::foci() const {
    const bool along_base = radius_a >= radius_b;
    const double major = along_base ? radius_a : radius_b;
    const double minor = along_base ? radius_b : radius_a;
    const point to_focus = polar(std::sqrt(std::max(0.0, (major - minor) * (major + minor))),
                                 along_base ? rotation : rotation + 90);
    return {flat(center) + to_focus, flat(center) - to_focus, 2 * major};
}

point ellipse_shape::nearest_point(point p) const {
    // In the ellipse's own frame its points are (a cos t, b sin t). The walk starts where the ray
    // from the centre through p leaves the ellipse, which for a point near the outline lies near
    // the nearest one, and takes Newton steps down the squared distance while they shorten it.
    const point local = rotated(flat(p) - flat(center), -rotation);
    const double a = radius_a;
    const double b = radius_b;
    const auto gap = [&](double t) {
        return distance(point{a * std::cos(t), b * std::sin(t)}, local);
    };
    double t = std::atan2(a * local.y, b * local.x);
    for (int step = 0; step < 8; ++step) {
        const double slope = (b * b - a * a) * std::sin(t) * std::cos(t) +
                             a * local.x * std::sin(t) - b * local.y * std::cos(t);
        const double bend = (b * b - a * a) * std::cos(2 * t) + a * local.x * std::cos(t) +
                            b * local.y * std::sin(t);
        if (!(bend > 0))
            break;
        const double next = t - slope / bend;
        if (!(gap(next) < gap(t)))
            break;
        t = next;
    }
    return point_at(to_degrees(t));
}

point bezier_point(const cubic& curve, double t) {
    const point a = interpolate(curve.p0, curve.p1, t);
    const point b = interpolate(curve.p1, curve.p2, t);
    const point c = interpolate(curve.p2, curve.p3, t);
    return interpolate(interpolate(a, b, t), interpolate(b, c, t), t);
}

point catmull_rom_point(const cubic& curve, double t) {
    const auto& [p0, p1, p2, p3] = curve;
    const point linear = (p2 - p0) * 0.5;
    const point square = p0 - p1 * 2.5 + p2 * 2 - p3 * 0.5;
    const point cube = (p3 - p0) * 0.5 + (p1 - p2) * 1.5;
    return p1 + (linear + (square + cube * t) * t) * t;
}

} // namespace ravelin
