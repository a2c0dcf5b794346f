/*
 * Lets the finders overwrite one shared snap point in turn, so their order is their priority, the
 * lowest first. For a line from (0, 0) to (10, 0) and the cursor at (1, 1), the end point snap may
 * set (0, 0), but the nearest snap runs later and leaves (1, 0).
 */
#include "snap/snap_chain.h"

#include "model/variables.h"
#include "snap/nearest_snaps.h"
#include "snap/point_snaps.h"

namespace ravelin {

point run_snap_chain(snap_variant variant) {
    return run_snap_chain(variant, snap_candidates_near_cursor());
}

point run_snap_chain(snap_variant variant, const snap_candidates& rows) {
    // Without this, a step in which no finder hits would return the point of an earlier step.
    snap_cad_pos = point(mouse_cad_pos);

    if (mode_snap_intersection && variant != snap_variant::selecting)
        object_select_line_intersection(rows);
    if (mode_endpoint || variant == snap_variant::print) {
        object_select_line_startpoint(rows);
        object_select_line_endpoint(rows);
    }
    if (mode_midpoint)
        object_select_line_midpoint(rows);
    if (mode_centerpoint)
        object_select_centerpoint(rows);
    if (mode_perpendicular)
        object_select_line_perpendicular(rows);
    object_select_circle_4p_intersection(rows); // these three look at their switch themselves
    object_select_line_tangent_arc(rows);
    object_select_line_tangent_circle(rows);
    if (mode_nearest) {
        const bool with_marker = variant != snap_variant::dimension;
        object_select_line_nearest(with_marker, rows);
        object_select_arc_nearest(with_marker, rows);
        object_select_circle_nearest(with_marker, rows);
        object_select_ellipse_nearest(with_marker, rows);
        object_select_hermite_spline_nearest(with_marker, rows);
        object_select_bezier_curve_nearest(with_marker, rows);
    }
    return snap_cad_pos;
}

} // namespace ravelin
