#include "modify/corner.h"

#include "geometry/tolerances.h"
#include "model/numbers.h"
#include "model/row_operations.h"
#include "model/tool_protocol.h"
#include "modify/object_ends.h"
#include "modify/picks.h"
#include "snap/point_snaps.h"

namespace ravelin {
namespace {

// After the second pick, when only Enter and Escape have an effect.
constexpr int idle = second_picked + 1;

// One of the two lines, as seen from the corner.
struct leg {
    cad_object row;
    object_end near_end;
    point tip;     // the corner
    point outward; // one millimetre from there towards the far end

    point point_at(double from_tip) const { return tip + outward * from_tip; }
    void cut_back(double from_tip) const { move_end(row, near_end, point_at(from_tip)); }
    point end() const { return flat(point_of(row, near_end)); }
};

struct corner {
    leg first;
    leg second;
};

std::optional<leg> leg_of(cad_object row, bool picked_near_start, point tip) {
    object_end near_end = picked_near_start ? object_end::start : object_end::end;
    // An end that lies in the corner already is the one meant, wherever the line was picked:
    // bringing the other one there too would leave nothing of the line.
    if (distance(point_of(row, other(near_end)), tip) <= tolerance::vanishing_length)
        near_end = other(near_end);
    const auto outward = unit(point_of(row, other(near_end)) - tip);
    if (!outward)
        return std::nullopt;
    return leg{row, near_end, tip, *outward};
}

// Nothing for parallel lines.
std::optional<corner> picked_corner() {
    const auto tip = line_line_intersection_by_id(id_1, id_2);
    if (!tip)
        return std::nullopt;
    const auto first = leg_of(cad_object(id_1), id_1_chamfer_startpoint, *tip);
    const auto second = leg_of(cad_object(id_2), id_2_chamfer_startpoint, *tip);
    if (!first || !second)
        return std::nullopt;
    return corner{*first, *second};
}

// A pick in the very middle of the line repeats the choice of the last run.
void note_picked_end(int line, bool& near_start) {
    const double to_start = distance(mouse_cad_pos, cad_object(line).start_point());
    const double to_end = distance(mouse_cad_pos, cad_object(line).end_point());
    if (to_start != to_end)
        near_start = to_start < to_end;
}

// One step towards the size and the two lines. The corner, in the step of the second pick.
std::optional<corner> ask_corner(const QString& mode, double& size) {
    const int line = line_under_cursor();
    if (line == no_row && (click == first_picked || click == second_picked))
        --click;
    if (click <= first_picked)
        size = double_user_input;

    switch (click) {
    case await_first_pick:
        entry_focus = true;
        pick_prompt(mode, "input " + mode + " value <br>input value : " + general_text(size) +
                              ", click first corner.. ");
        break;
    case first_picked:
        id_1 = line;
        note_picked_end(line, id_1_chamfer_startpoint);
        click = await_second_pick;
        break;
    case second_picked:
        id_2 = line;
        note_picked_end(line, id_2_chamfer_startpoint);
        prompt(mode, "enter for repeat or Esc for cancel");
        click = idle;
        return picked_corner();
    }
    return std::nullopt;
}

void add_chamfer(const corner& legs, double size) {
    if (!has_room_for(1))
        return;
    if (size >= 0) {
        legs.first.cut_back(size);
        legs.second.cut_back(size);
    }
    begin_object(type_line).set_segment({legs.first.end(), legs.second.end()});
    commit(1);
}

void add_fillet(const corner& legs, double radius) {
    const auto& [first, second] = legs;
    const double turn = cross(first.outward, second.outward);
    const double opening = std::atan2(std::abs(turn), dot(first.outward, second.outward));
    const double reach = radius / std::tan(opening / 2);
    const point from = first.point_at(reach);
    const point to = second.point_at(reach);
    const point center = from + left_normal(first.outward) * std::copysign(radius, turn);
    if (radius < 0 || !is_finite(center) || !is_finite(to))
        return;

    const bool has_arc = distance(from, to) > tolerance::vanishing_length;
    if (has_arc && !has_room_for(1))
        return;
    first.cut_back(has_arc ? reach : 0);
    second.cut_back(has_arc ? reach : 0);
    if (!has_arc)
        return;

    circular_arc bow{{center, radius}, angle_of(from - center), angle_of(to - center)};
    if (turn > 0)
        std::swap(bow.angle_start, bow.angle_end);
    const cad_object row = begin_object(type_arc);
    row.set_arc(bow);
    row.set_start_point(from);
    row.set_end_point(to);
    commit(1);
}

} // namespace

void chamfer() {
    if (const auto legs = ask_corner("chamfer", chamfer_mm)) {
        add_chamfer(*legs, chamfer_mm);
        finish_tool("chamfer");
    } else if (click == await_second_pick) {
        pick_prompt("chamfer", "click second corner..");
    }
}

void fillet() {
    if (const auto legs = ask_corner("fillet", fillet_mm)) {
        add_fillet(*legs, fillet_mm);
        no_highlight();
        entry_focus = false;
    } else if (click == await_second_pick) {
        prompt("fillet", "click second corner..");
    }
}

bool press_picks_corner_line() {
    return (click == first_picked || click == second_picked) && line_under_cursor() != no_row;
}

} // namespace ravelin
