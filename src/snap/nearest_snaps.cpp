#include "snap/nearest_snaps.h"

#include "display/markers.h"
#include "display/row_vertices.h"
#include "geometry/intersections.h"
#include "geometry/tolerances.h"
#include "snap/reach.h"

namespace ravelin {
namespace {

void hit(cad_object row, point on_curve, bool with_marker) {
    row.set_hovered(true);
    select_id = row.id();
    snap_cad_pos = on_curve;
    if (with_marker)
        draw_marker(marker::cross, on_curve);
}

// Hovers the first line that is hit; every line before it loses its hover. Each line passed
// resets the pick, so any line at all, near or not, leaves no pick without a hit.
template <class IsHit>
void pick_line(const snap_candidates& rows, IsHit is_hit) {
    if (!mode_cad)
        return;
    if (rows.any_line)
        select_id = no_row;
    for (const cad_object row : rows) {
        if (row.type() != type_line)
            continue;
        row.set_hovered(is_hit(row));
        if (row.hovered()) {
            select_id = row.id();
            return;
        }
    }
}

void find_round(object_type type, bool with_marker, const snap_candidates& rows) {
    offer_round_rows(type, rows, [&](cad_object row) {
        const bool in_span =
            type == type_circle || row.as_arc().covers(angle_of(snap_cad_pos - row.center()));
        const auto on_rim = project_on_circle(row.as_circle(), mouse_cad_pos);
        if (!in_span || !on_rim)
            return false;
        hit(row, at_height(*on_rim, mouse_cad_pos_z), with_marker);
        return true;
    });
}

// The foci that the ellipse tool keeps with an ellipse wider than tall; those of any other
// ellipse come from its shape.
ellipse_foci foci_of(cad_object row) {
    if (row.radius_a() > row.radius_b())
        return {row.focus_1(), row.focus_2(), row.major_axis_length()};
    return row.as_ellipse().foci();
}

bool is_near_ellipse(const ellipse_foci& foci, point p) {
    const double detour = distance(p, foci.first) + distance(p, foci.second);
    return foci.major_axis > 0 && std::abs(detour - foci.major_axis) < snap_dist;
}

// The point of the ellipse as far from the second focus as p, on p's side of the major axis.
// Beyond the ends of that axis and on a circle, where no such point is found, the nearest one.
point point_on_ellipse(cad_object row, const ellipse_foci& foci, point p) {
    const circle second{foci.second, distance(p, foci.second)};
    const circle first{foci.first, foci.major_axis - second.radius};
    if (const auto points = intersect(first, second); points && first.radius >= 0)
        return points->nearer_to(p);
    return row.as_ellipse().nearest_point(p);
}

void find_curve(object_type type, bool with_marker, const snap_candidates& rows) {
    for (const cad_object row : rows) {
        if (row.type() != type)
            continue;
        const std::vector<point> samples = row_vertices(row);
        const auto first_near =
            std::find_if(samples.begin(), samples.end(), [](point p) { return in_reach(p); });
        if (first_near != samples.end())
            hit(row, *first_near, with_marker);
        else
            row.set_hovered(false);
    }
}

} // namespace

void object_select_line_nearest(bool with_marker, const snap_candidates& rows) {
    pick_line(rows, [&](cad_object row) {
        const auto foot = foot_in_reach(row.as_segment());
        if (foot)
            hit(row, *foot, with_marker);
        return foot.has_value();
    });
}

void object_select_arc_nearest(bool with_marker, const snap_candidates& rows) {
    find_round(type_arc, with_marker, rows);
}

void object_select_circle_nearest(bool with_marker, const snap_candidates& rows) {
    find_round(type_circle, with_marker, rows);
}

void object_select_ellipse_nearest(bool with_marker, const snap_candidates& rows) {
    const point p = snap_cad_pos;
    for (const cad_object row : rows) {
        if (row.type() != type_ellipse)
            continue;
        const ellipse_foci foci = foci_of(row);
        row.set_hovered(is_near_ellipse(foci, p));
        if (row.hovered()) {
            hit(row, at_height(point_on_ellipse(row, foci, p), mouse_cad_pos_z), with_marker);
            return;
        }
    }
}

void object_select_hermite_spline_nearest(bool with_marker, const snap_candidates& rows) {
    find_curve(type_hermite, with_marker, rows);
}

void object_select_bezier_curve_nearest(bool with_marker, const snap_candidates& rows) {
    if (mode_nearest)
        find_curve(type_bezier, with_marker, rows);
}

void simple_line_select() {
    pick_line(every_committed_row(), [](cad_object row) {
        const segment line = row.as_segment();
        const double over_cursor =
            distance(line.start, mouse_cad_pos) + distance(mouse_cad_pos, line.end);
        return over_cursor < line.length() + tolerance::line_pick_detour;
    });
}

} // namespace ravelin
