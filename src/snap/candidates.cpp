#include "snap/candidates.h"

#include <algorithm>

namespace ravelin {
namespace {

// Twice the reach of the snaps, so that the box holds their circle and rounding never matters.
double candidate_reach() { return 2 * snap_dist; }

bool near_cursor(point p, double margin = 0) {
    const double reach = candidate_reach() + margin;
    return std::abs(p.x - mouse_cad_pos_x) <= reach && std::abs(p.y - mouse_cad_pos_y) <= reach;
}

bool has_point_near_cursor(cad_object row) {
    const auto is_near = [](point p) { return near_cursor(p); };
    const auto quadrants = row.quadrant_points();
    const std::initializer_list<point> ends{row.start_point(), row.end_point(), row.mid_point()};
    return std::any_of(ends.begin(), ends.end(), is_near) ||
           (row.has_quadrant_points() && std::any_of(quadrants.begin(), quadrants.end(), is_near));
}

// A cubic of either kind stays within the box of its four points widened by a sixth of its size
// to each side: the control points of a Catmull-Rom segment in Bézier form lie there.
bool curve_may_pass_cursor(cad_object row) {
    const cubic curve = row.as_cubic();
    const auto [low_x, high_x] = std::minmax({curve.p0.x, curve.p1.x, curve.p2.x, curve.p3.x});
    const auto [low_y, high_y] = std::minmax({curve.p0.y, curve.p1.y, curve.p2.y, curve.p3.y});
    const point middle{(low_x + high_x) / 2, (low_y + high_y) / 2};
    const double widened = 1.0 / 2 + 1.0 / 6;
    return std::abs(middle.x - mouse_cad_pos_x) <= (high_x - low_x) * widened + candidate_reach() &&
           std::abs(middle.y - mouse_cad_pos_y) <= (high_y - low_y) * widened + candidate_reach();
}

bool is_candidate(cad_object row, point preview_start) {
    if (row.hovered() || row.type() == type_ellipse || has_point_near_cursor(row))
        return true;
    if (row.is_round() && near_cursor(row.center(), std::abs(row.radius_a()))) // and its centre
        return true;
    if ((row.type() == type_bezier || row.type() == type_hermite) && curve_may_pass_cursor(row))
        return true;
    const auto near_foot = [line = row.as_segment()](point from) {
        const auto foot = foot_on_line(line, from);
        return foot && near_cursor(*foot);
    };
    return (row.type() == type_line && near_foot(mouse_cad_pos)) || near_foot(preview_start);
}

} // namespace

snap_candidates snap_candidates_near_cursor() {
    snap_candidates candidates;
    const point preview_start = preview_row().start_point();
    for (const cad_object row : committed_rows()) {
        candidates.any_line = candidates.any_line || row.type() == type_line;
        if (is_candidate(row, preview_start))
            candidates.ids.push_back(row.id());
    }
    return candidates;
}

snap_candidates every_committed_row() {
    snap_candidates candidates;
    for (const cad_object row : committed_rows()) {
        candidates.any_line = candidates.any_line || row.type() == type_line;
        candidates.ids.push_back(row.id());
    }
    return candidates;
}

} // namespace ravelin
