#include "geometry/curves.h"

namespace ravelin {

point ellipse_shape::point_at(double degrees) const {
    const point on_circle = polar(1, degrees);
    return flat(center) + rotated({radius_a * on_circle.x, radius_b * on_circle.y}, rotation);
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
