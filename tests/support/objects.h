// Puts finished objects into the drawing, for the tests and benchmarks that are not about drawing
// them.
#pragma once

#include "model/tool_protocol.h"

namespace ravelin {

inline cad_object add_object(object_type type) {
    const cad_object row = begin_object(type);
    commit(1);
    return row;
}

inline cad_object add_line(point from, point to) {
    const cad_object row = add_object(type_line);
    row.set_segment({from, to});
    return row;
}

inline cad_object add_circle(point center, double radius) {
    const cad_object row = add_object(type_circle);
    row.set_circle({center, radius});
    return row;
}

// Counter-clockwise from one angle to the other.
inline cad_object add_arc(point center, double radius, double from, double to) {
    const circular_arc bow{{center, radius}, from, to};
    const cad_object row = add_object(type_arc);
    row.set_arc(bow);
    row.set_start_point(bow.point_at(from));
    row.set_end_point(bow.point_at(to));
    return row;
}

// With its base line along x, and a >= b.
inline cad_object add_ellipse(point center, double a, double b) {
    const cad_object row = add_object(type_ellipse);
    row.set_start_point(center - point{a, 0});
    row.set_end_point(center + point{a, 0});
    row.set_center(center);
    row.set_radius_a(a);
    row.set_radius_b(b);
    row.set_major_axis_length(2 * a);
    row.set_focus_1(center + point{std::sqrt(a * a - b * b), 0});
    row.set_focus_2(center - point{std::sqrt(a * a - b * b), 0});
    return row;
}

inline cad_object add_curve(object_type bezier_or_hermite, const cubic& curve) {
    const cad_object row = add_object(bezier_or_hermite);
    row.set_cubic(curve);
    return row;
}

inline cad_object add_text(point at, const QString& text, double height = 5) {
    const cad_object row = add_object(type_text);
    row.set_start_point(at);
    row.set_end_point(at);
    row.set_char_height(height);
    row.set_text(text);
    return row;
}

} // namespace ravelin
