/*
 * Each call takes the snapped cursor, flattened to z = 0, and acts on the current click state. The
 * first point is kept in the preview row and the second in second_pick; the arc through both and
 * the cursor is rebuilt until the last click commits it.
 */
#include "draw/arc.h"

#include "display/gl.h"
#include "display/row_style.h"
#include "model/tool_protocol.h"
#include "snap/snap_chain.h"

namespace ravelin {

void arc() {
    enum { await_first, first_pressed, await_second, await_last, last_pressed };
    const point at = flat(run_snap_chain());
    const cad_object row = preview_row();
    switch (click) {
    case await_first:
        prompt("arc", "click first arc point");
        break;
    case first_pressed:
        prompt("arc", "click second arc point");
        begin_object(type_arc).set_start_point(at);
        click = await_second;
        [[fallthrough]];
    case await_second:
        // Overwritten on each call in this state, so the value left when the state moves on is the
        // second point.
        second_pick = at;
        apply_style(drawn_style(row));
        draw_vertices(GL_LINES, {row.start_point(), at});
        break;
    case await_last:
        prompt("arc", "click last arc point");
        // While the three points lie on one line the last proper arc stays, with its end.
        if (const auto bow = arc_through(row.start_point(), second_pick, at)) {
            row.set_arc(*bow);
            row.set_end_point(at);
        }
        break;
    case last_pressed:
        // Without a positive radius nothing is committed, but the tool still ends.
        if (row.radius_a() > 0)
            commit(1);
        finish_tool("arc");
        break;
    }
}

} // namespace ravelin
