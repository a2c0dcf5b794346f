/*
 * Draws outlines around a point, and the three axes as lines with cones. The row functions take a
 * point from a drawing row, add the displacement the caller gives and hand it to draw_marker(),
 * which sets the style and picks the outline from four shared corners. preview_selection()
 * combines three of them for one row.
 */
#include "display/markers.h"

#include "display/gl.h"
#include "display/row_style.h"

namespace ravelin {
namespace {

constexpr int ring_vertices = 10;

// The loop closes itself, so no vertex is repeated: the ten stand 36 degrees apart, at 0, 36, ...
// 324. The caller has to set the style.
void draw_ring(point at) {
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < ring_vertices; ++i)
        gl_vertex(at + polar(snap_dist, i * 360.0 / ring_vertices));
    glEnd();
}

// An arrow along one axis; the other two span the base of its cone.
void draw_axis(const rgba& color, point along, point side, point up) {
    constexpr double axis_length = 25;
    constexpr double cone_height = 5;
    constexpr double cone_radius = 2;

    apply_style({color});
    const point base = along * axis_length;
    draw_vertices(GL_LINES, {{}, base});
    glBegin(GL_TRIANGLE_STRIP);
    // Tip and rim alternate in the strip, which makes the side of the cone. The angles 0, 45, ...
    // 360 give nine pairs, and the last rim point meets the first to close it.
    for (int degrees = 0; degrees <= 360; degrees += 45) {
        const point rim = polar(cone_radius, degrees);
        gl_vertex(base + along * cone_height);
        gl_vertex(base + side * rim.x + up * rim.y);
    }
    glEnd();
}

} // namespace

void draw_marker(marker shape, point at) {
    const point low_left = at + point{-snap_dist, -snap_dist};
    const point low_right = at + point{snap_dist, -snap_dist};
    const point high_right = at + point{snap_dist, snap_dist};
    const point high_left = at + point{-snap_dist, snap_dist};

    apply_style({blue});
    switch (shape) {
    case marker::square:
        draw_vertices(GL_LINE_LOOP, {low_left, low_right, high_right, high_left});
        break;
    case marker::triangle:
        draw_vertices(GL_LINE_LOOP, {low_left, low_right, midpoint(high_left, high_right)});
        break;
    case marker::ring:
        draw_ring(at);
        break;
    case marker::right_angle:
        draw_vertices(GL_LINE_STRIP, {high_left, low_left, low_right});
        break;
    case marker::cross:
        // GL_LINES takes the corners in pairs, so their order matters here: the first two make one
        // diagonal, the last two the other.
        draw_vertices(GL_LINES, {low_left, high_right, high_left, low_right});
        break;
    }
}

void draw_nearest(double x, double y) { draw_marker(marker::cross, {x, y, mouse_cad_pos_z}); }

void preview_selection(int row) {
    if (!cad_object(row).selected())
        return;
    show_startpoint(row, 0, 0, 0);
    show_centerpoint(row);
    show_endpoint(row, 0, 0, 0);
}

void show_centerpoint(int row) { draw_marker(marker::square, cad_object(row).center()); }

void show_startpoint(int row, double dx, double dy, double dz) {
    draw_marker(marker::square, cad_object(row).start_point() + point{dx, dy, dz});
}

void show_endpoint(int row, double dx, double dy, double dz) {
    draw_marker(marker::square, cad_object(row).end_point() + point{dx, dy, dz});
}

void show_midpoint(int row, double dx, double dy, double dz) {
    draw_marker(marker::square, cad_object(row).mid_point() + point{dx, dy, dz});
}

void origin() {
    constexpr point x{1, 0, 0};
    constexpr point y{0, 1, 0};
    constexpr point z{0, 0, 1};
    // The three directions change roles in turn, so the base of each cone stays at right angles to
    // its axis.
    draw_axis({0, 1, 0, 1}, x, y, z);
    draw_axis({1, 0, 0, 0}, y, z, x);
    draw_axis(blue, z, x, y);
}

} // namespace ravelin
