/*
 * Shifts what is selected, or copies of it, in one run of steps: selection, Enter, base point,
 * target. `click` tells which of them is due, and the base point has to be stored before a
 * displacement can be measured from it. While the target is awaited each step previews the result;
 * the target press changes the rows and ends the tool.
 */
#include "modify/displace.h"

#include "display/bands.h"
#include "model/row_operations.h"
#include "model/tool_protocol.h"
#include "modify/preview_displacement.h"
#include "modify/selected_rows.h"
#include "snap/selection_phase.h"

namespace ravelin {
namespace {

void take_base_point(point at, const QString& mode, const QString& request = "click target point") {
    if (click != base_pressed)
        return;
    base_point = at;
    prompt(mode, request);
    // The caller goes on to its preview in this same step, with a displacement of zero.
    click = await_target;
}

point displacement_to(point target) {
    // With ortho on, a way of (8, 3) becomes (8, 0).
    return mode_ortho ? along_dominant_axis(target - base_point) : target - base_point;
}

row_transform shifted_by(point d) {
    // Captures d by value, because the transform runs after this call has returned.
    return [d](int source, int target) { copy_move_array(source, target, d.x, d.y, d.z); };
}

// No copy lies on its original, and only a typed distance can take one past the largest number.
bool is_usable_displacement(point d) {
    // Zero only when nothing moves, and no coordinate changes by more than this: (3, -4, 0) gives
    // 7.
    const double shift = std::abs(d.x) + std::abs(d.y) + std::abs(d.z);
    return is_usable_transform(shift, largest_selected_number() + shift);
}

void preview_selected(point d) {
    for (const cad_object row : committed_rows())
        if (row.selected())
            preview_displacement(row.id(), d.x, d.y, d.z);
}

void finish_copy(point d) {
    // An unusable displacement adds no copies, but the tool ends all the same.
    if (is_usable_displacement(d))
        append_transformed_copies(shifted_by(d));
    finish_tool("copy");
}

void preview_stretch(cad_object row, point d) {
    if (row.is_round() && row.selected())
        preview_displacement(row.id(), d.x, d.y, d.z);
    else if (row.selected() || row.stretch_start() || row.stretch_end())
        preview_displacement_line_stretch(row.id(), row.stretch_start() && !row.selected(),
                                          row.stretch_end() && !row.selected(), row.selected(), d.x,
                                          d.y, d.z);
}

// A line can be picked and have an end in a window as well; that end still moves only once.
void stretch_row(cad_object row, point d) {
    const auto shift = [&](const char* part) {
        stretch_line_array(row.id(), row.id(), part, d.x, d.y, d.z);
    };
    // The row is source and target at once, so it moves in place.
    if (row.is_round() && row.selected())
        copy_move_array(row.id(), row.id(), d.x, d.y, d.z);
    if (row.type() != type_line)
        return;
    if (row.selected())
        shift("full_object");
    else if (row.stretch_start())
        shift("startpoint");
    else if (row.stretch_end())
        shift("endpoint");
}

} // namespace

void copy() {
    const point at = begin_selecting_step("copy");
    // Only while selecting, so that a later Enter is left for the typed distance.
    if (is_selecting())
        enter_asks_for_base("copy");
    take_base_point(at, "copy", "click target point or insert value and press enter in ortho mode");
    entry_focus = click == await_target;

    // A typed distance follows the dominant direction whether or not ortho is on.
    if (click == target_pressed)
        finish_copy(displacement_to(at));
    else if (click == await_target && take_enter())
        finish_copy(dominant_direction(at - base_point) * double_user_input);
    else if (click == await_target)
        preview_selected(displacement_to(at));
}

void move() {
    const point at = begin_selecting_step("move");
    enter_asks_for_base("move");
    take_base_point(at, "move");

    if (click == await_target) {
        preview_selected(displacement_to(at));
    } else if (click == target_pressed) {
        transform_selected(shifted_by(displacement_to(at)));
        finish_tool("move");
    }
}

void stretch() {
    const point at =
        begin_selecting_step("stretch", "select window and press enter", window_select_stretch);
    enter_asks_for_base("stretch");
    take_base_point(at, "stretch");

    const point d = displacement_to(at);
    if (click == await_target) {
        // Ends at the displaced point and not at the cursor, so it shows what ortho leaves of the
        // way.
        draw_band(base_point, base_point + d);
        for (const cad_object row : committed_rows())
            preview_stretch(row, d);
    } else if (click == target_pressed) {
        for (const cad_object row : committed_rows())
            stretch_row(row, d);
        finish_tool("stretch");
    }
}

} // namespace ravelin
