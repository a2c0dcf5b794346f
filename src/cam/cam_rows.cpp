/*
 * Translates between rows of the CAM table and flat edges, and groups the rows into contours. A
 * cam_object stands for a row by its number, so writing through a copy changes the table, and a
 * contour is just a range of such numbers.
 */
#include "cam/cam_rows.h"

#include "cam/close_gaps.h"
#include "cam/limits.h"

namespace ravelin {

// Room is required before the counter grows, so the returned row lies within the counted ones.
cam_object append_cam_row() {
    require_cam_rows(cam_counter + 1);
    return cam_object(cam_counter++);
}

edge edge_of(cam_object row) {
    const double sense = row.arc_cw() ? -1 : 1;
    if (row.type() == type_circle)
        return arc_about(flat(row.center()), flat(row.quadrant_left()), sense * 360);
    if (row.type() == type_arc)
        return {flat(row.start_point()), flat(row.end_point()), flat(row.center()), row.radius_a(),
                sense * row.as_arc().sweep()};
    return {flat(row.start_point()), flat(row.end_point())};
}

void set_edge(cam_object row, const edge& piece) {
    if (row.type() == type_circle) {
        // Edges are flat, so the heights already in the row are kept.
        row.set_center(at_height(piece.center, row.center().z));
        row.set_radius_a(piece.radius);
        row.set_quadrant_left(piece.start);
        return;
    }
    row.set_start_point(at_height(piece.start, row.start_point().z));
    row.set_end_point(at_height(piece.end, row.end_point().z));
    if (row.type() != type_arc)
        return;
    // The row stores its angles counter-clockwise, so a clockwise piece is measured from its end:
    // from 90 with a sweep of -60, it is stored as 30 to 90. A full turn skips principal_angle(),
    // which would fold its end back onto its start.
    const double from = angle_of((piece.sweep > 0 ? piece.start : piece.end) - piece.center);
    const double to = from + std::abs(piece.sweep);
    row.set_arc(
        {{piece.center, piece.radius}, from, piece.is_full_turn() ? to : principal_angle(to)});
    row.set_arc_cw(piece.sweep < 0);
    row.set_arc_ccw(piece.sweep > 0);
}

std::vector<edge> contour::edges() const {
    std::vector<edge> chain;
    chain.reserve(last - first);
    for (const cam_object row : rows())
        chain.push_back(edge_of(row));
    return is_closed() ? close_gaps(chain) : chain;
}

// A new contour begins where the number changes, so rows numbered 1, 1, 2 give the ranges 0 to 2
// and 2 to 3, the upper bound excluded. Empty rows and tool paths start no contour and extend
// none.
std::vector<contour> cam_contours() {
    std::vector<contour> found;
    for (const cam_object row : cam_rows()) {
        if (row.type() == type_empty || has_color(row, tool_path_color))
            continue;
        if (found.empty() || found.back().id() != row.contour_id())
            found.push_back({row.id()});
        found.back().last = row.id() + 1;
    }
    return found;
}

} // namespace ravelin
