/*
 * Shapes the preview row in two stages: the base line gives the centre, the first radius and the
 * angle, then the distance of the cursor from the centre gives the second radius. The last click
 * adds the quadrants and foci, which need both radii, and does so before the commit.
 */
#include "draw/ellipse.h"

#include "model/tool_protocol.h"
#include "snap/snap_chain.h"

namespace ravelin {
namespace {

// A base line from (0, 0) to (10, 0) gives the centre (5, 0), a radius of 5 and an angle of 0.
void end_base_line_at(cad_object row, point end) {
    const point center = midpoint(row.start_point(), end);
    row.set_end_point(flat(end));
    row.set_center(center);
    row.set_radius_a(distance(center, end));
    row.set_angle_start(angle_of(end - center));
}

void add_snap_points(cad_object row) {
    const ellipse_shape oval = row.as_ellipse();
    row.set_quadrant_right(oval.point_at(0));
    row.set_quadrant_top(oval.point_at(90));
    row.set_quadrant_left(oval.point_at(180));
    row.set_quadrant_bottom(oval.point_at(270));
    row.set_major_axis_length(row.as_segment().length());

    // An ellipse taller than its base line has no foci on that line; they stay in the centre.
    const bool is_wide = oval.radius_a >= oval.radius_b;
    // Radii of 5 and 3 put the foci 4 to either side of the centre; radii of 3 and 5 put both in
    // it.
    const ellipse_foci foci = is_wide ? oval.foci() : ellipse_foci{oval.center, oval.center};
    row.set_focus_1(foci.first);
    row.set_focus_2(foci.second);
}

} // namespace

void ellipse() {
    enum { await_first, first_pressed, await_second, await_top, top_pressed };
    const point at = run_snap_chain();
    const cad_object row = preview_row();
    switch (click) {
    case await_first:
        prompt("ellipse", "click first point base line");
        break;
    case first_pressed:
        prompt("ellipse", "click second point base line");
        begin_object(type_ellipse).set_start_point(at);
        click = await_second;
        [[fallthrough]];
    case await_second:
        end_base_line_at(row, at);
        break;
    case await_top:
        prompt("ellipse", "click ellipse top point");
        row.set_radius_b(distance(row.center(), at));
        break;
    case top_pressed:
        add_snap_points(row);
        commit(1);
        finish_tool("ellipse");
        break;
    }
}

} // namespace ravelin
