/*
 * Advances the selection by one step per call, as a small state machine on `select_click`. Each
 * step first finds the object under the cursor, then either picks it, follows an open rectangle or
 * applies a closed one. The corners and the state are shared variables that last from one step to
 * the next. The two public functions differ only in the function that is applied to each committed
 * row when the rectangle closes.
 */
#include "snap/selection.h"

#include "display/bands.h"
#include "model/rows.h"
#include "snap/nearest_snaps.h"

namespace ravelin {
namespace {

struct selection_rectangle {
    box area;
    bool is_crossing;

    // A braced list has no type that a template could deduce; the default argument lets callers
    // pass one, while other containers are deduced as usual. With no points at all a crossing
    // takes nothing, but a window would take the object.
    template <class Points = std::initializer_list<point>>
    bool takes(const Points& key_points) const {
        const auto is_inside = [&](point p) { return area.contains(p); };
        return is_crossing ? std::any_of(key_points.begin(), key_points.end(), is_inside)
                           : std::all_of(key_points.begin(), key_points.end(), is_inside);
    }
};

// Nothing for a rectangle drawn along the other diagonal.
std::optional<selection_rectangle> closed_rectangle() {
    // y grows upwards. From (0, 10) to (20, 0) is a window, from (20, 0) to (0, 10) a crossing,
    // and from (0, 0) to (20, 10) neither. The comparisons are strict, so a rectangle without
    // width or height is neither as well.
    const bool is_window = x_start < x_end && y_start > y_end;
    const bool is_crossing = x_start > x_end && y_start < y_end;
    if (!is_window && !is_crossing)
        return std::nullopt;
    return selection_rectangle{box::spanning({x_start, y_start}, {x_end, y_end}), is_crossing};
}

bool has_two_ends(cad_object row) {
    const object_type type = row.type();
    return type == type_line || type == type_arc || type == type_ellipse || type == type_bezier;
}

bool is_taken(cad_object row, const selection_rectangle& rectangle) {
    // Text is taken by a window only; for a crossing it falls through to the last test and is
    // refused.
    if (has_two_ends(row) || (row.type() == type_text && !rectangle.is_crossing))
        return rectangle.takes({row.start_point(), row.end_point()});
    if (row.type() == type_circle)
        return rectangle.takes(row.quadrant_points());
    return row.type() == type_hermite &&
           rectangle.takes({row.control_point_1(), row.control_point_2()});
}

void select_whole(cad_object row, const selection_rectangle& rectangle) {
    // Never clears a selection, so several rectangles add up.
    if (is_taken(row, rectangle))
        row.set_selected(true);
}

void select_ends(cad_object row, const selection_rectangle& rectangle) {
    if (has_two_ends(row)) {
        // Marks from earlier rectangles count too. If one rectangle catches the start and a later
        // one the end, both marks are cleared and the object is selected whole.
        const bool start = row.stretch_start() || rectangle.area.contains(row.start_point());
        const bool end = row.stretch_end() || rectangle.area.contains(row.end_point());
        row.set_stretch_start(start && !end);
        row.set_stretch_end(end && !start);
        if (start && end)
            row.set_selected(true);
    } else if (row.type() != type_text) {
        select_whole(row, rectangle);
    }
}

// Only the object that a press would pick shows hovered. The finders leave the rows that they do
// not reach, and some that they do, as earlier steps marked them, and two finders can each hover
// one; the last of them to hit is the pick.
void hover() {
    select_id = no_row;
    const snap_candidates rows = snap_candidates_near_cursor();
    // Lines have to come first: their finder resets `select_id` when it passes a line, and would
    // wipe out the hit of a finder that ran before it.
    object_select_line_nearest(false, rows);
    object_select_circle_nearest(false, rows);
    object_select_arc_nearest(false, rows);
    object_select_ellipse_nearest(false, rows);
    object_select_hermite_spline_nearest(false, rows);
    object_select_bezier_curve_nearest(false, rows);
    for (const cad_object row : rows)
        row.set_hovered(row.id() == select_id);
}

void selection_step(bool with_rectangle, void (*select)(cad_object, const selection_rectangle&)) {
    enum { idle, pressed, rectangle_open, rectangle_closed };
    hover();
    switch (select_click) {
    case idle:
        // The object under the cursor stays hovered, but no pick is kept until a press.
        select_id = no_row;
        break;
    case pressed:
        if (select_id != no_row) {
            cad_object(select_id).set_selected(!key_shift);
            select_click = idle;
            break;
        }
        x_start = mouse_cad_pos_x;
        y_start = mouse_cad_pos_y;
        select_click = rectangle_open;
        // The opening step also needs an end corner, otherwise it would draw the band to the end
        // of the previous rectangle.
        [[fallthrough]];
    case rectangle_open:
        x_end = mouse_cad_pos_x;
        y_end = mouse_cad_pos_y;
        if (with_rectangle)
            draw_band_rectangle({x_start, y_start}, {x_end, y_end});
        break;
    case rectangle_closed:
        // The end corner is the one stored by the last step with the rectangle open. All committed
        // rows are tested, not just those near the cursor.
        if (const auto rectangle = closed_rectangle())
            for (const cad_object row : committed_rows())
                select(row, *rectangle);
        select_click = idle;
        break;
    }
}

} // namespace

void window_select(bool with_rectangle) { selection_step(with_rectangle, select_whole); }

void window_select_stretch(bool with_rectangle) { selection_step(with_rectangle, select_ends); }

} // namespace ravelin
