/*
 * Turns a row into a chain of points according to its type, and can draw that chain as one strip.
 * Round shapes are sampled by angle and cubics by parameter, all through sample(), in even steps.
 * Other code builds on the same points, so a change of density here affects more than the drawing.
 */
#include "display/row_vertices.h"

#include "display/gl.h"

namespace ravelin {
namespace {

constexpr int ellipse_segments = 360;

// `count` points of a curve, at the parameters first, first + step, ...
template <class Curve>
std::vector<point> sample(int count, double first, double step, Curve point_at) {
    std::vector<point> vertices(count);
    for (int i = 0; i < count; ++i)
        vertices[i] = point_at(first + i * step);
    return vertices;
}

std::vector<point> sample_cubic(const cubic& curve, point (*point_at)(const cubic&, double)) {
    return sample(curve_samples, 0, 1.0 / curve_samples,
                  [&](double t) { return point_at(curve, t); });
}

} // namespace

std::vector<point> row_vertices(row_view row) {
    switch (row.type()) {
    case type_line:
        return {row.start_point(), row.end_point()};
    case type_circle:
        // One vertex more than there are segments: 36 segments would give steps of 10 degrees, and
        // vertex 37 would fall on 360, back on the first.
        return sample(segments + 1, 0, 360.0 / segments,
                      [rim = row.as_circle()](double angle) { return rim.point_at(angle); });
    case type_arc:
        // Both ends belong to the arc, so the vertices span one step fewer than their number: 5
        // vertices over 90 degrees stand 22.5 apart. `segments` must be above 1.
        return sample(segments, row.angle_start(), row.as_arc().sweep() / (segments - 1),
                      [rim = row.as_circle()](double angle) { return flat(rim.point_at(angle)); });
    case type_ellipse:
        return sample(ellipse_segments + 1, 0, 360.0 / ellipse_segments,
                      [oval = row.as_ellipse()](double angle) { return oval.point_at(angle); });
    case type_bezier:
        return sample_cubic(row.as_cubic(), bezier_point);
    case type_hermite:
        return sample_cubic(row.as_cubic(), catmull_rom_point);
    default:
        return {};
    }
}

void draw_row_shape(row_view row, point shift) {
    glBegin(GL_LINE_STRIP);
    for (const point p : row_vertices(row))
        gl_vertex(p + shift);
    glEnd();
}

} // namespace ravelin
