/*
 * Runs the dimension tool as a state machine over `click`, one step for each call of dimension().
 * The step looks up the chosen kind in a table, snaps the cursor, stores a pressed pick, and then
 * prompts for the next pick, previews the shape or places it. Picks live in shared variables
 * between calls, and each kind's shape function reads them from there. Preview and placing build
 * the same rows, so what is committed matches what was shown.
 */
#include "annotation/dimension.h"

#include "annotation/dimension_geometry.h"
#include "annotation/dimension_shapes.h"
#include "model/tool_protocol.h"
#include "model/undo.h"
#include "snap/nearest_snaps.h"
#include "snap/point_snaps.h"
#include "snap/snap_chain.h"

namespace ravelin {
namespace {

using maybe_shape = std::optional<dimension_shape>;

// ---- The kinds ----

segment measured() { return {dimension_pick_0, dimension_pick_1}; }

maybe_shape horizontal(point at) { return horizontal_shape(measured(), at); }
maybe_shape vertical(point at) { return vertical_shape(measured(), at); }
maybe_shape non_ortho(point at) { return aligned_shape(measured(), at); }

maybe_shape leader(point tip) { return leader_shape(tip, flat(cad_object(select_id).center())); }

// The corner is where the two picked lines cross; lines without a crossing give no dimension.
maybe_shape angle_2p(point at) {
    const auto corner = line_line_intersection_by_id(angle_select_1, angle_select_2);
    if (!corner)
        return std::nullopt;
    return angle_shape(*corner, cad_object(angle_select_1).as_segment(),
                       cad_object(angle_select_2).as_segment(), at);
}

// The second pick is the corner, so both legs are made to start there.
maybe_shape angle_3p(point at) {
    const point corner = dimension_pick_1;
    return angle_shape(corner, {corner, dimension_pick_0}, {corner, dimension_pick_2}, at);
}

// Both searches share one list of candidates, gathered once.
void find_round() {
    const snap_candidates rows = snap_candidates_near_cursor();
    object_select_arc_nearest(false, rows);
    object_select_circle_nearest(false, rows);
}

void find_line() { object_select_line_nearest(false); }

struct pick {
    const char* request;
    void (*find_object)() = nullptr; // none where any point will do
};

struct kind {
    QString name;
    dimension_kind code;
    std::vector<pick> picks;
    const char* position_prompt; // none where the last pick places the dimension
    maybe_shape (*shape)(point at);
};

const std::vector<pick> two_points{{"click first point"}, {"click second point"}};

// The first two picks of a kind may name objects, but a third is kept only as a point. A kind
// without a position prompt is placed by its last pick.
const kind kinds[] = {
    {"horizontal", dimension_horizontal, two_points, "horizontal, click position", horizontal},
    {"vertical", dimension_vertical, two_points, "vertical, click position", vertical},
    {"non_ortho", dimension_non_ortho, two_points, "non_ortho, click position", non_ortho},
    {"diameter", dimension_diameter, {{"click circle", find_round}}, nullptr, leader},
    {"radius", dimension_radius, {{"click arc or circle", find_round}}, nullptr, leader},
    {"angle_2p",
     dimension_angle,
     {{"click first line", simple_line_select}, {"click second line", find_line}},
     "angle 2 points",
     angle_2p},
    {"angle_3p",
     dimension_angle,
     {{"click first point"}, {"click corner point"}, {"click thirth point"}},
     "angle 3 points",
     angle_3p},
};

// ---- The rows ----

// An absurd dimension format can overflow the arrows.
bool is_drawable(const dimension_shape& shape) {
    return std::all_of(shape.lines.begin(), shape.lines.end(), [](const segment& line) {
        return is_finite(line.start) && is_finite(line.end);
    });
}

// The arc, if there is one, takes row 0 and the lines follow in order, so `carrier` counts rows in
// that order: 2 in a shape without an arc is its third line.
void preview(const dimension_shape& shape) {
    int index = 0;
    if (shape.arc) {
        const cad_object row = begin_object(type_arc, index++);
        row.set_segment(shape.arc->ends);
        row.set_arc(shape.arc->bow);
    }
    for (const segment& line : shape.lines)
        begin_object(type_line, index++).set_segment(line);
}

// An angle's carrier gets only the code and the text height. For a diameter or radius, `select_id`
// must still name the picked circle or arc, whose centre and radius are stored here.
void mark_carrier(cad_object carrier, dimension_kind code) {
    carrier.set_dimension_code(code);
    carrier.set_char_height(dimension_text_height);
    if (code == dimension_angle)
        return;
    carrier.set_dimension_p0(dimension_pick_0);
    if (code == dimension_diameter || code == dimension_radius) {
        const cad_object round(select_id);
        carrier.set_dimension_p1(round.center());
        carrier.set_radius_a(round.radius_a());
    } else {
        carrier.set_dimension_p1(dimension_pick_1);
    }
}

// ---- The steps ----

// Pick n is awaited at 2 n and pressed at 2 n + 1.
enum { first_pressed = 1, second_pressed = 3, await_position = 6, position_pressed };

// Hovers what the pick asks for. False when there is no such object under the cursor.
bool aim(const pick& wanted) {
    if (!wanted.find_object)
        return true;
    // Cleared first, so that an object found by an earlier step cannot pass for a hit.
    select_id = no_row;
    wanted.find_object();
    return select_id != no_row;
}

// A miss steps `click` back to the waiting state of the same pick and takes no undo snapshot.
void take_pick(const kind& chosen, point at) {
    if (!aim(chosen.picks[click / 2])) {
        --click;
        return;
    }
    if (click == first_pressed) {
        dimension_pick_0 = at;
        // Kept apart because aiming at the second line overwrites `select_id`.
        angle_select_1 = select_id;
    } else if (click == second_pressed) {
        dimension_pick_1 = at;
        angle_select_2 = select_id;
    } else {
        dimension_pick_2 = at;
    }
    update_undo_array();
    // With two picks, the second press moves `click` from 3 to 4, which is 2 * 2, so it jumps to 6
    // and awaits the position. A diameter goes from 1 to 2 and jumps to 7, to be placed in this
    // same call.
    if (++click == 2 * static_cast<int>(chosen.picks.size()))
        click = chosen.position_prompt ? await_position : position_pressed;
}

void follow_cursor(const kind& chosen, point at) {
    prompt("dimension", QString("type : ") + chosen.position_prompt);
    // Cleared even when no shape follows, so that a stale preview does not stay behind.
    clear_preview_rows();
    if (const maybe_shape shape = chosen.shape(at); shape && is_drawable(*shape))
        preview(*shape);
}

void place(const kind& chosen, point at) {
    if (const maybe_shape shape = chosen.shape(at); shape && is_drawable(*shape)) {
        update_undo_array();
        preview(*shape);
        // The carrier is marked while it is still a preview row, before the commit.
        mark_carrier(preview_row(shape->carrier), chosen.code);
        commit(shape->rows());
    } else {
        report_failure("nothing was added: these picks give no dimension");
    }
    finish_tool("dimension");
    clear_user_input = true;
}

} // namespace

void dimension() {
    const kind* chosen = std::find_if(std::begin(kinds), std::end(kinds),
                                      [](const kind& each) { return each.name == dimension_type; });
    if (chosen == std::end(kinds))
        return;

    const point at = flat(run_snap_chain(snap_variant::dimension));
    // This may change `click`, so the tests below read it afresh and the same call goes on to the
    // next state.
    if (click < await_position && click % 2 == 1)
        take_pick(*chosen, at);

    if (click < await_position) {
        const pick& next = chosen->picks[click / 2];
        prompt("dimension", "type : " + chosen->name + ", " + next.request);
        // Only the hover matters here; the press aims again and checks the result.
        aim(next);
    } else if (click == await_position) {
        follow_cursor(*chosen, at);
    } else {
        place(*chosen, at);
    }
}

} // namespace ravelin
