/*
 * Ends a line or an arc on a picked boundary, or cuts a piece out of a line. Both tools share one
 * pair of picks, taken step by step as `click` advances; the second pick hands both rows and the
 * clicked point to the tool's own change. Trim also puts the crossings in order along the object,
 * so that the click falls before, between or after them.
 */
#include "modify/boundary.h"

#include "geometry/intersections.h"
#include "geometry/tolerances.h"
#include "model/tool_protocol.h"
#include "modify/object_ends.h"
#include "modify/picks.h"

#include <vector>

namespace ravelin {
namespace {

bool is_line(cad_object row) { return row.type() == type_line; }

// Where the two meet, if at least one is round and the object has ends to move.
std::optional<point_pair> round_crossings(cad_object boundary, cad_object object) {
    if (is_line(object) && boundary.is_round())
        return intersect(object.as_segment(), boundary.as_circle());
    if (object.type() == type_arc && is_line(boundary))
        return intersect(boundary.as_segment(), object.as_circle());
    if (object.type() == type_arc && boundary.is_round())
        return intersect(boundary.as_circle(), object.as_circle());
    return std::nullopt;
}

// ---- Extend ----

void extend_object(cad_object boundary, cad_object object, point clicked) {
    if (is_line(boundary) && is_line(object)) {
        // The end nearer to the crossing moves: a line from x = 0 to 10 becomes 0 to 14 for a
        // crossing at 14, and 0 to 8 for one at 8.
        if (const auto crossing = intersect(boundary.as_segment(), object.as_segment()))
            move_end(object, end_nearer_to(object, *crossing), *crossing);
    } else if (const auto crossings = round_crossings(boundary, object)) {
        // Of two crossings, the one nearer to the boundary pick counts. With a line as boundary
        // the second click chooses the end of the arc; with a round one the crossing does.
        const point crossing = crossings->nearer_to({xx, yy});
        move_end(object, end_nearer_to(object, is_line(boundary) ? clicked : crossing), crossing);
    }
}

// ---- Trim ----

// A line or an arc as a way from its first end, along which points can be put in order.
struct path {
    cad_object row;

    object_end first_end() const {
        return is_line(row) ? object_end::start : end_at_angle_start(row);
    }

    double length() const {
        return is_line(row) ? row.as_segment().length()
                            : to_radians(row.as_arc().sweep()) * row.radius_a();
    }

    // Distance along the object. For a line it is that of p's projection, so a click beside the
    // line still has a place on it. On an arc of radius 10, a quarter turn from the start gives
    // about 15.7.
    double way_to(point p) const {
        if (is_line(row))
            return dot(p - row.start_point(), row.as_segment().direction()) / length();
        const double turn = turn_between(row.angle_start(), angle_of(p - row.center()));
        return to_radians(turn) * row.radius_a();
    }

    // Those of the crossings that lie between the two ends, in order.
    std::vector<point> cuts_at(const point_pair& crossings) const {
        std::vector<point> cuts;
        // A crossing in an end would cut off a piece without length. One beyond an end has a
        // negative distance to it and fails the same test.
        for (const point p : {crossings.first, crossings.second})
            if (std::min(way_to(p), length() - way_to(p)) > tolerance::vanishing_length)
                cuts.push_back(p);
        std::sort(cuts.begin(), cuts.end(),
                  [&](point a, point b) { return way_to(a) < way_to(b); });
        return cuts;
    }
};

void trim_line_at_line(const segment& boundary, cad_object line, point clicked) {
    const auto crossing = intersect(boundary, line.as_segment());
    if (!crossing)
        return;
    // Each end on the clicked side goes to the crossing. An end exactly on the boundary has side 0
    // and stays.
    for (const object_end which : {object_end::start, object_end::end})
        if (side_of(boundary, point_of(line, which)) * side_of(boundary, clicked) > 0)
            move_end(line, which, *crossing);
}

// A line that would reach a round boundary only if it were longer.
void trim_uncut_line(cad_object boundary, cad_object line, point crossing, point clicked) {
    if (boundary.type() == type_arc) { // all of it is the clicked piece
        move_end(line, object_end::start, crossing);
        move_end(line, object_end::end, crossing);
    } else if (distance(clicked, boundary.center()) >= boundary.radius_a()) {
        move_end(line, end_nearer_to(line, clicked), crossing);
    }
}

void cut_out_of_line(cad_object line, point from, point to) {
    // Checked before anything changes, so that full arrays leave the line whole instead of without
    // its far part.
    if (!has_room_for(1))
        return;
    const cad_object rest = begin_object(type_line);
    rest.set_style(line.style());
    // Reads the old far end, so it has to come before move_end() replaces that.
    rest.set_segment({to, flat(line.end_point())});
    commit(1);
    move_end(line, object_end::end, from);
}

void trim_object(cad_object boundary, cad_object object, point clicked) {
    if (is_line(boundary) && is_line(object)) {
        trim_line_at_line(boundary.as_segment(), object, clicked);
        return;
    }
    const auto crossings = round_crossings(boundary, object);
    if (!crossings || (boundary.type() == type_circle && !is_line(object)))
        return;

    const path way{object};
    const std::vector<point> cuts = way.cuts_at(*crossings);
    // Take a line from 0 to 10 and a circle that cuts it at 3 and 7. A click at 1 leaves 3 to 10,
    // one at 9 leaves 0 to 7, and one at 5 leaves 0 to 3 and a new line from 7 to 10. Between the
    // two cuts of a boundary arc nothing happens.
    if (cuts.empty()) {
        if (is_line(object))
            trim_uncut_line(boundary, object, crossings->nearer_to(clicked), clicked);
    } else if (way.way_to(clicked) <= way.way_to(cuts.front())) {
        move_end(object, way.first_end(), cuts.front());
    } else if (way.way_to(clicked) >= way.way_to(cuts.back())) {
        move_end(object, other(way.first_end()), cuts.back());
    } else if (boundary.type() == type_circle) {
        cut_out_of_line(object, cuts.front(), cuts.back());
    }
}

// One step towards the two picks. True when the second has come and `change` has had its turn.
bool pick_and_change(const QString& mode, const QString& second_request,
                     void (*change)(cad_object boundary, cad_object object, point clicked)) {
    const int row = line_or_round_under_cursor();
    switch (click) {
    case await_first_pick:
        pick_prompt(mode, "click boundary line");
        break;
    case first_picked:
        // A miss is stored too and the tool moves on; the second pick then ends it without a
        // change.
        id_1 = row;
        xx = snap_cad_pos_x;
        yy = snap_cad_pos_y;
        pick_prompt(mode, second_request);
        click = await_second_pick;
        break;
    case second_picked:
        id_2 = row;
        if (id_1 != no_row && id_2 != no_row)
            change(cad_object(id_1), cad_object(id_2), snap_cad_pos);
        return true;
    }
    return false;
}

} // namespace

void extend() {
    if (pick_and_change("extend", "click line to extend", extend_object))
        finish_tool("extend", "press enter for repeat");
}

void trim() {
    if (pick_and_change("trim", "click line piece to delete", trim_object))
        finish_tool("trim");
}

} // namespace ravelin
