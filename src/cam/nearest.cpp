/*
 * Selects the first tool path line, in row order, that has a foot in reach, and snaps there.
 */
#include "cam/nearest.h"

#include "cam/cam_rows.h"
#include "display/markers.h"
#include "snap/reach.h"

namespace ravelin {

void nearest() {
    for (const cam_object row : cam_rows()) {
        if (row.type() != type_line || !has_color(row, tool_path_color))
            continue;
        const auto foot = foot_in_reach(row.as_segment());
        row.set_hovered(foot.has_value());
        // A miss clears the selection but leaves snap_cad_pos as it was.
        select_id = foot ? row.id() : no_row;
        if (foot) {
            snap_cad_pos = *foot;
            draw_marker(marker::cross, *foot);
            return;
        }
    }
}

} // namespace ravelin
