/*
 * Draws a regular polygon as a ring of separate line rows, one step per value of click. The centre
 * press stores the centre and side count in shared variables. Later calls redraw a preview from
 * these and the cursor, and the last writes the whole ring before committing it.
 */
#include "draw/polygon.h"

#include "model/tool_protocol.h"
#include "snap/snap_chain.h"

#include <limits>

namespace ravelin {
namespace {

// Text that is not a number converts to 0 and so gives 3 sides.
int typed_sides() {
    return static_cast<int>(
        std::clamp<long long>(string_user_input.toLongLong(), 3, std::numeric_limits<int>::max()));
}

// Writes the first `count` sides into the rows after the committed ones.
void write_sides(int count, point at) {
    const point center{x_center, y_center, at.z};
    const circle rim{center, distance(center, at)};
    const double step = 360.0 / polygon_sides;

    // The sides begin opposite the cursor, where an odd polygon has the middle of a side.
    const double opposite = angle_of(center - at) + (polygon_sides % 2 == 0 ? 0 : step / 2);
    // A triangle with the cursor due east has step 120 and starts at 180 + 60 = 240, so its vertex
    // 1 falls on 360, the cursor.
    const double first = mode_ortho ? step : opposite;
    const auto vertex = [&](int index) {
        // The modulo makes the last side end on exactly the point where the first begins.
        return rim.point_at(first + (index % polygon_sides) * step);
    };
    for (int side = 0; side < count; ++side)
        begin_object(type_line, side).set_segment({vertex(side), vertex(side + 1)});
}

} // namespace

void polygon() {
    enum { await_center, center_pressed, await_vertex, vertex_pressed };
    const point at = run_snap_chain();
    switch (click) {
    case await_center:
        prompt("polygon", "insert polygon sides, click polygon centerpoint");
        entry_focus = true;
        break;
    case center_pressed:
        x_center = at.x;
        y_center = at.y;
        polygon_sides = typed_sides();
        entry_focus = false;
        click = await_vertex;
        [[fallthrough]];
    case await_vertex:
        prompt("polygon", "click second polygon point ");
        write_sides(std::min(polygon_sides, preview_rows), at);
        break;
    case vertex_pressed:
        // The preview may have been shorter than the ring, so room is checked before the remaining
        // rows are written.
        if (has_room_for(polygon_sides)) {
            write_sides(polygon_sides, at);
            commit(polygon_sides);
        }
        clear_user_input = true;
        finish_tool("polygon");
        break;
    }
}

} // namespace ravelin
