// Points and vectors of the drawing, in millimetres with x to the right and y up.
// Sums and products carry z along; lengths, angles and sides look at x and y only.
#pragma once

#include <cmath>

namespace ravelin {

inline constexpr double pi = 3.141592653589793;

constexpr double to_radians(double degrees) { return degrees * pi / 180; }
constexpr double to_degrees(double radians) { return radians * (180 / pi); }

struct point {
    double x = 0;
    double y = 0;
    double z = 0;
};

constexpr point operator+(point a, point b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr point operator-(point a, point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr point operator-(point a) { return point{} - a; }
constexpr point operator*(point a, double f) { return {a.x * f, a.y * f, a.z * f}; }
constexpr point operator/(point a, double f) { return {a.x / f, a.y / f, a.z / f}; }
constexpr bool operator==(point a, point b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(point a, point b) { return !(a == b); }

constexpr point at_height(point p, double z) { return {p.x, p.y, z}; }
constexpr point flat(point p) { return at_height(p, 0); }
constexpr point midpoint(point a, point b) { return a * 0.5 + b * 0.5; }
constexpr point interpolate(point a, point b, double t) { return a * (1 - t) + b * t; }

constexpr double dot(point a, point b) { return a.x * b.x + a.y * b.y; }

// Positive when b points to the left of a.
constexpr double cross(point a, point b) { return a.x * b.y - a.y * b.x; }

// The vector a quarter turn counter-clockwise.
constexpr point left_normal(point v) { return {-v.y, v.x}; }

inline double length(point v) { return std::sqrt(dot(v, v)); }
inline double distance(point a, point b) { return length(b - a); }

inline bool is_finite(point p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The direction of v in degrees, counter-clockwise from +x, from -180 to 180.
inline double angle_of(point v) { return to_degrees(std::atan2(v.y, v.x)); }

// The vector of that length in that direction.
inline point polar(double radius, double degrees) {
    return {radius * std::cos(to_radians(degrees)), radius * std::sin(to_radians(degrees))};
}

// p turned counter-clockwise about a centre; z stays.
inline point rotated(point p, double degrees, point center = {}) {
    const point turn = polar(1, degrees);
    const point v = flat(p - center);
    return at_height(center + v * turn.x + left_normal(v) * turn.y, p.z);
}

// Of two points the one nearer to a target; the second on a tie.
inline point nearer_of(point first, point second, point target) {
    return distance(first, target) < distance(second, target) ? first : second;
}

// Whether x is the dominant axis of v; a diagonal counts as along x.
inline bool is_mainly_along_x(point v) { return std::abs(v.x) >= std::abs(v.y); }

// The part of v along its dominant axis.
inline point along_dominant_axis(point v) {
    return is_mainly_along_x(v) ? point{v.x, 0} : point{0, v.y};
}

// One millimetre along the dominant axis of v, the way v points; +x for a zero vector.
inline point dominant_direction(point v) {
    if (is_mainly_along_x(v))
        return {v.x < 0 ? -1.0 : 1.0, 0};
    return {0, v.y < 0 ? -1.0 : 1.0};
}

} // namespace ravelin
