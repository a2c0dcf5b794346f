/*
 * Moves `snap_cad_pos` onto points worked out from the candidate rows and marks them. The fixed
 * points of an object and the feet of perpendiculars pass one by one through a shared test that
 * checks the reach, moves the snap point and draws the marker. The tangent finders choose between
 * two touching points, while the intersection finder first collects what is in reach and then
 * decides by the number of hits. A finder without a result leaves `snap_cad_pos` as it was, so
 * finders can run one after another on the same snap point.
 */
#include "snap/point_snaps.h"

#include "display/markers.h"
#include "geometry/intersections.h"
#include "snap/reach.h"

#include <vector>

namespace ravelin {
namespace {

// Moves nothing and draws nothing unless it returns true, so callers can stop at the first true.
// The reach is a square with its border excluded: with a `snap_dist` of 5 and the cursor at (10,
// 10), the point (14, 14) hits and (15, 10) does not.
bool snap_if_in_reach(point p, marker shape) {
    if (!in_reach(p))
        return false;
    snap_cad_pos = p;
    draw_marker(shape, p);
    return true;
}

void snap_to_row_point(const snap_candidates& rows, point (row_view::*point_of)() const,
                       marker shape) {
    // The spline tool keeps its last committed segment attached to the cursor.
    const int last = cad_counter - (mode_cubic_hermite_spline ? 1 : 0);
    // The rows come in ascending order, so the first one at or past `last` ends the search without
    // being tested. With a `cad_counter` of 8 while the spline tool is on, `last` is 7 and row 6
    // is the highest that can hit.
    for (const cad_object row : rows)
        if (row.id() >= last || snap_if_in_reach((row.*point_of)(), shape))
            return;
}

// The drawing keeps a start angle of 0 as 360 once the tangent snap has looked at the arc.
void normalise_start_angle(cad_object row) {
    if (row.type() == type_arc && row.angle_start() == 0 && !row.as_arc().is_full_turn())
        row.set_angle_start(360);
}

// Returns both tangent points of the first row of that type in reach, having snapped to the nearer.
std::optional<point_pair> snap_to_tangent(object_type type, const snap_candidates& rows) {
    if (!mode_tangent)
        return std::nullopt;
    std::optional<point_pair> points;
    // A row in reach without tangent points is passed over and the next one is tried. Each try
    // overwrites `points`, so after the loop it holds those of the row taken, or nothing.
    offer_round_rows(type, rows, [&](cad_object row) {
        normalise_start_angle(row);
        points = tangent_points(preview_row().start_point(), row.as_circle());
        return points.has_value();
    });
    if (points)
        snap_cad_pos = at_height(points->nearer_to(mouse_cad_pos), mouse_cad_pos_z);
    return points;
}

// Hovers the rows of one kind that are in reach, and no others of that kind.
template <class IsOfKind, class InReach>
std::vector<int> hover_all(const snap_candidates& rows, IsOfKind is_of_kind, InReach is_in_reach) {
    // Unlike the finders that stop at the first hit, this goes through all rows, because the
    // caller needs to know how many were hit. The ids come out in row order.
    std::vector<int> ids;
    for (const cad_object row : rows) {
        if (!is_of_kind(row))
            continue;
        row.set_hovered(is_in_reach(row));
        if (row.hovered())
            ids.push_back(row.id());
    }
    return ids;
}

std::vector<int> line_nearest(const snap_candidates& rows) {
    return hover_all(
        rows, [](cad_object row) { return row.type() == type_line; },
        [](cad_object row) { return foot_in_reach(row.as_segment()).has_value(); });
}

// Tests the whole circle of an arc, so the cursor may also be near the part that the arc leaves
// out. With a `snap_dist` of 5 and a radius of 20, the cursor must be 15 to 25 from the centre.
std::vector<int> arc_nearest(const snap_candidates& rows) {
    return hover_all(
        rows, [](cad_object row) { return row.is_round(); },
        [](cad_object row) { return in_reach(row.as_circle()); });
}

std::optional<point> line_arc_intersection_by_id(int line, int round) {
    const auto crossings = intersect(cad_object(line).as_segment(), cad_object(round).as_circle());
    if (!crossings)
        return std::nullopt;
    // Of the two crossings the cursor decides, not the snap point, which an earlier finder may
    // have moved.
    return crossings->nearer_to(mouse_cad_pos);
}

} // namespace

void object_select_line_startpoint(const snap_candidates& rows) {
    snap_to_row_point(rows, &row_view::start_point, marker::square);
}

void object_select_line_endpoint(const snap_candidates& rows) {
    snap_to_row_point(rows, &row_view::end_point, marker::square);
}

void object_select_line_midpoint(const snap_candidates& rows) {
    snap_to_row_point(rows, &row_view::mid_point, marker::triangle);
}

void object_select_centerpoint(const snap_candidates& rows) {
    // The cursor has to be near the centre itself; being near the rim does not count.
    for (const cad_object row : rows) {
        const bool has_center = row.is_round() || row.type() == type_ellipse;
        if (has_center && snap_if_in_reach(row.center(), marker::ring))
            return;
    }
}

void object_select_circle_4p_intersection(const snap_candidates& rows) {
    if (!mode_snap_circle_4p)
        return;
    for (const cad_object row : rows) {
        if (!row.has_quadrant_points())
            continue;
        // The return leaves both loops, so a single quadrant point is marked even if several are
        // in reach.
        for (const point p : row.quadrant_points())
            if (snap_if_in_reach(p, marker::square))
                return;
    }
}

void object_select_line_perpendicular(const snap_candidates& rows) {
    const point from = preview_row().start_point();
    for (const cad_object row : rows) {
        // The reach is tested at the foot, not along the line. For a start point (3, 4) and a line
        // on the x axis the foot is (3, 0), and only a cursor near that point snaps.
        const auto foot = foot_on_line(row.as_segment(), from);
        if (foot && snap_if_in_reach(at_height(*foot, mouse_cad_pos_z), marker::right_angle))
            return;
    }
}

void object_select_line_tangent_arc(const snap_candidates& rows) {
    if (snap_to_tangent(type_arc, rows))
        draw_marker(marker::cross, flat(snap_cad_pos));
}

void object_select_line_tangent_circle(const snap_candidates& rows) {
    if (const auto points = snap_to_tangent(type_circle, rows)) {
        draw_marker(marker::cross, points->first);
        draw_marker(marker::cross, points->second);
    }
}

std::optional<point> line_line_intersection_by_id(int first, int second) {
    return intersect(cad_object(first).as_segment(), cad_object(second).as_segment());
}

void object_select_line_intersection(const snap_candidates& rows) {
    if (!mode_cad)
        return;
    // Both calls come before the counts are looked at, because they also set the hover marks,
    // which are wanted even if no crossing follows.
    const std::vector<int> lines = line_nearest(rows);
    const std::vector<int> rounds = arc_nearest(rows);

    std::optional<point> crossing;
    // Two lines settle it, whatever circles or arcs are in reach too. Three lines, or one line
    // with two circles, leave the snap point alone.
    if (lines.size() == 2)
        crossing = line_line_intersection_by_id(lines[0], lines[1]);
    else if (lines.size() == 1 && rounds.size() == 1)
        crossing = line_arc_intersection_by_id(lines[0], rounds[0]);
    else
        return;

    if (crossing)
        snap_cad_pos = at_height(*crossing, snap_cad_pos_z);
    draw_marker(marker::square, flat(snap_cad_pos));
}

} // namespace ravelin
