/*
 * Changes the visible limits in fixed steps, by fitting them to a box, or by the distance between
 * the cursor and an anchor. The window and the extents zoom both end in zoom_to(), which leaves
 * the view alone if the new limits would be unusable. Panning, turning, moving and measuring rely
 * on an earlier snapshot(); zoom_window() takes its own, and so replaces the anchor.
 */
#include "display/zoom.h"

#include "display/bands.h"
#include "display/row_vertices.h"

namespace ravelin {
namespace {

constexpr double narrowest_view = 5;
constexpr double extends_margin = 1.2;

// How far from the anchor, in drawing units, a drag begins to turn the view.
constexpr double rotation_dead_zone = 20;

// A zoom step applies to views narrower than its width.
constexpr struct {
    double width;
    double step;
} zoom_steps[] = {{10, 1},   {50, 2},    {100, 4},    {200, 10},       {300, 25},
                  {400, 50}, {800, 100}, {3000, 200}, {HUGE_VAL, 1000}};

double view_width() { return zoom_cad_right - zoom_cad_left; }

void widen_view(double each_side) {
    zoom_cad_left -= each_side;
    zoom_cad_right += each_side;
    zoom_cad_bottom -= each_side;
    zoom_cad_top += each_side;
}

void include_object(box& extent, cad_object row) {
    if (row.type() == type_circle)
        extent.include(bounds(row.as_circle()));
    else if (row.type() == type_arc)
        extent.include(bounds(row.as_arc()));
    else if (row.type() == type_text)
        extent.include(row.start_point());
    else
        for (const point p : row_vertices(row))
            extent.include(p);
}

// -1, 0 or 1.
double side_of_dead_zone(double offset) {
    // The result is the size of the turn itself: an offset of 25 gives 1, one of -25 gives -1, and
    // one of exactly 20 still gives 0.
    return std::abs(offset) > rotation_dead_zone ? std::copysign(1.0, offset) : 0;
}

} // namespace

void zoom_home() {
    zoom_cad_left = zoom_cad_bottom = -500;
    zoom_cad_right = zoom_cad_top = 500;
    zoom_accelerator();
}

void zoom_to(point center, double visible_height) {
    const double half_span = visible_height / 2 * aspect;
    // The vertical limits are scaled by the aspect. At aspect 2, a centre with y = 10 and a height
    // of 100 give a half span of 100 and limits from -80 to 120.
    const point low{center.x - half_span, center.y * aspect - half_span};
    const point high{center.x + half_span, center.y * aspect + half_span};

    // OpenGL needs limits that are finite and differ in single precision.
    const double reach = std::max(length(low), length(high));
    // The test is negated so that a NaN, which fails every comparison, also leaves the view as it
    // is. The span has to grow with the distance from the origin: at a reach of 1000 it must
    // exceed 0.001. An empty height fails here too.
    if (!(half_span > std::max(reach, 1.0) * 1e-6 && reach < 1e30))
        return;
    zoom_cad_left = low.x;
    zoom_cad_right = high.x;
    zoom_cad_bottom = low.y;
    zoom_cad_top = high.y;
}

void zoom_accelerator() {
    // At or below the narrowest view the factor keeps its last value, and zoom_out() then widens
    // by that.
    if (view_width() <= narrowest_view)
        return;
    for (const auto& [width, step] : zoom_steps) {
        zoom_cad_factor = step;
        // The table has to stay in rising order, since the first width above the view's decides: a
        // view 60 wide gets step 4, one exactly 100 wide gets 10. HUGE_VAL catches the rest.
        if (view_width() < width)
            return;
    }
}

void zoom_in() {
    if (view_width() <= narrowest_view)
        return;
    zoom_accelerator();
    // Both sides move by the step, so the width changes by twice as much: a view 60 wide becomes
    // 52 wide.
    widen_view(-zoom_cad_factor);
}

void zoom_out() {
    zoom_accelerator();
    widen_view(zoom_cad_factor);
}

void zoom_extends(const box& texts) {
    box extent{};
    extent.include(texts);
    for (const cad_object row : committed_rows())
        include_object(extent, row);
    // The width is divided by the aspect to compare it as a height: 400 by 100 at aspect 2 needs a
    // height of 200, and the margin makes it 240.
    zoom_to(extent.center(), extends_margin * std::max(extent.height(), extent.width() / aspect));
}

void zoom_window() {
    enum { await_corner, corner_pressed, await_opposite, opposite_pressed };
    switch (zoom_click) {
    // The corner is stored once, on the press; the state then moves on, and the band is drawn in
    // the same call.
    case corner_pressed:
        snapshot();
        zoom_click = await_opposite;
        [[fallthrough]];
    case await_opposite:
        draw_band_rectangle(snapshot_cad_mousepos, mouse_cad_pos);
        break;
    case opposite_pressed: {
        const box window = box::spanning(snapshot_cad_mousepos, mouse_cad_pos);
        zoom_to(window.center(), std::max(window.width(), window.height()));
        zoom_click = await_corner;
        mode_zoom_window = false;
        break;
    }
    }
}

void snapshot() { snapshot_cad_mousepos = point(mouse_cad_pos); }

void zoom_pan() {
    const point shift = snapshot_cad_mousepos - mouse_cad_pos;
    zoom_cad_left += shift.x;
    zoom_cad_right += shift.x;

    // In an upright view the whole shift would overshoot, in a narrow one more with every move.
    const double rise = shift.y * std::min(aspect, 1.0);
    zoom_cad_bottom += rise;
    zoom_cad_top += rise;
}

void zoom_rotate() {
    const point offset = mouse_cad_pos - snapshot_cad_mousepos;
    gl_rotate_z -= side_of_dead_zone(offset.x);
    gl_rotate_x += side_of_dead_zone(offset.y);
}

void zoom_move() {
    const point shift = snapshot_cad_mousepos - mouse_cad_pos;
    zoom_left += shift.x;
    zoom_right += shift.x;
    zoom_bottom += shift.y;
    zoom_top += shift.y;
}

void distance() {
    const point offset = mouse_cad_pos - snapshot_cad_mousepos;
    distance_cad_mousepos_x = offset.x;
    distance_cad_mousepos_y = offset.y;
    distance_cad_mousepos_z = offset.z;
}

void cw_ccw() { mode_define_cw_ccw = false; }

} // namespace ravelin
