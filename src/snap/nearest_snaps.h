// The finders of the object under the cursor. A hit hovers the object, puts its row into
// `select_id` and moves the snap point onto its curve, where a cross is drawn on request. They
// look at the candidate rows, by default those near the cursor now.
#pragma once

#include "snap/candidates.h"

namespace ravelin {

// Of these the lowest row that is hit wins.
void object_select_line_nearest(bool with_marker,
                                const snap_candidates& rows = snap_candidates_near_cursor());
void object_select_arc_nearest(bool with_marker,
                               const snap_candidates& rows = snap_candidates_near_cursor());
void object_select_circle_nearest(bool with_marker,
                                  const snap_candidates& rows = snap_candidates_near_cursor());
void object_select_ellipse_nearest(bool with_marker,
                                   const snap_candidates& rows = snap_candidates_near_cursor());

// These hover every row that is hit, and the last one wins. Bézier curves are found only while
// the nearest snap is on.
void object_select_hermite_spline_nearest(
    bool with_marker, const snap_candidates& rows = snap_candidates_near_cursor());
void object_select_bezier_curve_nearest(
    bool with_marker, const snap_candidates& rows = snap_candidates_near_cursor());

// A coarser line pick that does not depend on the zoom and leaves the snap point alone.
void simple_line_select();

} // namespace ravelin
