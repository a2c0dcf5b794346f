/*
 * Clears `select_id` and lets the snap finders fill it, so the hover queries report their row
 * through that shared variable.
 */
#include "modify/picks.h"

#include "model/variables.h"
#include "snap/nearest_snaps.h"

namespace ravelin {

int line_under_cursor() {
    snap_cad_pos = point(mouse_cad_pos);
    // Without this, a row left from an earlier search could be returned.
    select_id = no_row;
    simple_line_select();
    return select_id;
}

int line_or_round_under_cursor() {
    line_under_cursor();
    const snap_candidates rows = snap_candidates_near_cursor();
    object_select_arc_nearest(false, rows);
    object_select_circle_nearest(false, rows);
    return select_id;
}

void pick_prompt(const QString& mode, const QString& html) {
    messagebox_text = "<b><i>mode " + mode + "</i></b> " + html;
}

} // namespace ravelin
