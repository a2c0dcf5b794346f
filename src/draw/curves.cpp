/*
 * Both tools reshape the preview row from the snapped cursor on each call. The Bézier tool commits
 * one row and ends. The spline goes on after each commit, and its next segment takes two points
 * from the last committed row, which it also changes.
 */
#include "draw/curves.h"

#include "model/tool_protocol.h"
#include "snap/snap_chain.h"

namespace ravelin {
namespace {

constexpr const char* bezier_mode = "cubic bezier curve";
constexpr const char* spline_mode = "cubic hermite spline";

// The next segment runs from the last committed one to the cursor, which also steers the tangent
// at their joint.
void continue_spline_to(point at) {
    // After clicks on A and B the last row holds A, A, B, B. With the cursor at C it becomes A, A,
    // B, C, and the new row A, B, C, C draws the piece from B to C. At least one row must have
    // been committed.
    const cad_object last(cad_counter - 1);
    last.set_end_point(at);
    begin_object(type_hermite).set_cubic({last.control_point_1(), last.control_point_2(), at, at});
}

} // namespace

void cubic_bezier_curve() {
    enum {
        await_start,
        start_pressed,
        await_control_1,
        control_1_pressed,
        await_control_2,
        control_2_pressed,
        await_end,
        end_pressed,
    };
    const point at = run_snap_chain();
    if (click == await_start) {
        prompt(bezier_mode, "click first point");
        return;
    }
    const cad_object row = preview_row();
    if (click == start_pressed) {
        prompt(bezier_mode, "click next control point");
        begin_object(type_bezier).set_start_point(at);
    }

    // Every point that is not yet fixed follows the cursor.
    if (click <= control_1_pressed)
        row.set_control_point_1(at);
    // These comparisons rely on the order of the states: at await_control_2 the first control
    // point is already fixed, while the second and the end still move.
    if (click <= control_2_pressed)
        row.set_control_point_2(at);
    row.set_end_point(at);

    if (click == end_pressed) {
        commit(1);
        finish_tool(bezier_mode);
    } else if (click == start_pressed || click == control_1_pressed || click == control_2_pressed) {
        // Each of these press states stands directly before the next waiting state, so one
        // increment serves all three.
        ++click;
    }
}

void cubic_hermite_spline() {
    enum { await_first, first_pressed, await_second, second_pressed, await_next, next_pressed };
    const point at = run_snap_chain();
    const cad_object row = preview_row();
    switch (click) {
    case await_first:
        prompt(spline_mode, "click first point");
        break;
    case first_pressed:
        prompt(spline_mode, "click next control point, Esc to finish");
        begin_object(type_hermite).set_start_point(at);
        click = await_second;
        [[fallthrough]];
    case await_second:
    case second_pressed:
        // The first segment has no neighbours yet, so both of its ends are doubled to stand in for
        // them.
        row.set_cubic({row.start_point(), row.start_point(), at, at});
        break;
    case await_next:
    case next_pressed:
        continue_spline_to(at);
        break;
    }

    if (click != second_pressed && click != next_pressed)
        return;
    // The next segment builds on the row committed here, so the spline goes on only if the commit
    // succeeds.
    if (commit(1))
        click = await_next;
    else
        finish_tool(spline_mode);
}

} // namespace ravelin
