// Whether something lies within `snap_dist` of the cursor. Only x and y count.
#pragma once

#include "snap/candidates.h"

namespace ravelin {

// Within the square around the cursor.
inline bool in_reach(point p) {
    return std::abs(p.x - mouse_cad_pos_x) < snap_dist &&
           std::abs(p.y - mouse_cad_pos_y) < snap_dist;
}

// The circle around the cursor meets that circle.
inline bool in_reach(const circle& rim) {
    const double apart = distance(rim.center, mouse_cad_pos);
    return apart > 0 && apart <= snap_dist + rim.radius &&
           apart >= std::abs(snap_dist - rim.radius);
}

// The foot of the perpendicular from the cursor, if it is in reach and lies on the segment.
inline std::optional<point> foot_in_reach(const segment& line) {
    const auto foot = foot_on_segment(line, mouse_cad_pos);
    if (!foot || !(distance(*foot, mouse_cad_pos) <= snap_dist))
        return std::nullopt;
    return at_height(*foot, mouse_cad_pos_z);
}

// Offers the arcs or circles whose circle is in reach, until one is taken. Those passed that are
// out of reach lose their hover.
template <class Takes>
void offer_round_rows(object_type type, const snap_candidates& rows, Takes takes) {
    for (const cad_object row : rows) {
        if (row.type() != type)
            continue;
        if (!in_reach(row.as_circle()))
            row.set_hovered(false);
        else if (takes(row))
            return;
    }
}

} // namespace ravelin
