#include "modify/transform.h"

#include "display/bands.h"
#include "geometry/tolerances.h"
#include "model/row_operations.h"
#include "model/tool_protocol.h"
#include "modify/object_ends.h"
#include "modify/selected_rows.h"
#include "snap/selection_phase.h"

namespace ravelin {
namespace {

// The row copies leave the angles of an arc to the tool, except those of a full turn. Ask before
// the copy: afterwards the angles no longer tell.
bool needs_new_angles(int row) {
    const cad_object object(row);
    return object.type() == type_arc && !object.as_arc().is_full_turn();
}

void mirror_row(int source, int target) {
    const bool is_open_arc = needs_new_angles(source);
    copy_mirror_array(source, target, p1x_mirror, p1y_mirror, p2x_mirror, p2y_mirror,
                      angle_of(p2_mirror - p1_mirror));
    if (is_open_arc)
        redraw_arc(target);
}

void rotate_row(int source, int target) {
    const bool is_open_arc = needs_new_angles(source);
    rotate_degrees = principal_angle(double_user_input);
    copy_rotate_array(source, target, rotate_degrees, base_x, base_y);
    if (is_open_arc)
        recalculate_start_end_angle_arc(target);
}

// A bound on the numbers of the selected objects once their distances from the base point have
// grown by that factor.
double farthest_from_base(double factor) {
    const double reach =
        largest_selected_number() + std::abs(base_x) + std::abs(base_y) + std::abs(base_z);
    return reach + reach * std::abs(factor);
}

// Turned about the base point, a coordinate lies no further from it than the point's distances from
// it along x and along y added up.
bool is_usable_turn() {
    return is_usable_transform(principal_angle(double_user_input), farthest_from_base(2));
}

} // namespace

void mirror() {
    constexpr int await_answer = target_pressed + 1;
    const point at = begin_selecting_step("mirror");
    enter_asks_for_base("mirror", "click first point on mirror line");
    if (click == base_pressed) {
        p1_mirror = at;
        prompt("mirror", "click second point on mirror line");
        click = await_target;
    }
    if (click == await_target || click == target_pressed) {
        p2_mirror = mode_ortho ? p1_mirror + along_dominant_axis(at - p1_mirror) : at;
        const bool is_a_line = distance(p1_mirror, p2_mirror) > tolerance::rounding;
        click = click == target_pressed && is_a_line ? await_answer : await_target;
    }
    if (click == await_target)
        draw_band(flat(p1_mirror), flat(p2_mirror));
    if (click >= await_answer) // presses change nothing any more
        ask_to_replace_originals("mirror", mirror_row);
}

void rotate() {
    constexpr int await_answer = base_pressed + 1;
    const point at = begin_selecting_step("rotate");
    enter_asks_for_base("rotate", "insert rotation value, click rotation base point");
    entry_focus = click == await_base;
    if (click == base_pressed) {
        base_point = at;
        int_key = 0; // a key pressed before the question is no answer to it
        click = await_answer;
    }
    if (click >= await_answer) // presses change nothing any more
        ask_to_replace_originals("rotate", rotate_row, is_usable_turn);
}

void scale() {
    const point at = begin_selecting_step("scale");
    enter_asks_for_base("scale", "insert scale value, click scale base point");
    entry_focus = click == await_base;
    if (click != base_pressed)
        return;
    base_point = at;
    if (is_usable_transform(double_user_input, farthest_from_base(double_user_input)))
        transform_selected([](int source, int target) {
            copy_scale_array(source, target, double_user_input, base_x, base_y, base_z);
        });
    finish_tool("scale");
}

point rotate_point(double cx, double cy, double radians, double px, double py) {
    return rotated({px, py}, to_degrees(radians), {cx, cy});
}

} // namespace ravelin
