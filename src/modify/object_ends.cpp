/*
 * Moves the ends of lines and arcs and keeps an arc's angles in step with its end points. The
 * angles run counter-clockwise, while the stored start and end points may lie either way round, so
 * the code first settles which end the angles begin at.
 */
#include "modify/object_ends.h"

#include "geometry/tolerances.h"
#include "model/row_operations.h"

namespace ravelin {
namespace {

// The end keeps its own height: one at z = 5 that is moved to (3, 4, 0) lands at (3, 4, 5).
void set_end(cad_object row, object_end which, point to) {
    if (which == object_end::start)
        row.set_start_point(at_height(to, row.start_point().z));
    else
        row.set_end_point(at_height(to, row.end_point().z));
}

// Lets the arc run counter-clockwise from that end to the other.
void update_angles(cad_object row, object_end first) {
    row.set_arc({row.as_circle(), angle_of(point_of(row, first) - row.center()),
                 angle_of(point_of(row, other(first)) - row.center())});
}

} // namespace

object_end end_nearer_to(cad_object row, point p) {
    return distance(row.start_point(), p) < distance(row.end_point(), p) ? object_end::start
                                                                         : object_end::end;
}

object_end end_at_angle_start(cad_object row) {
    return end_nearer_to(row, row.as_circle().point_at(row.angle_start()));
}

void move_end(cad_object row, object_end which, point to) {
    if (row.type() == type_line) {
        set_end(row, which, to);
        row.set_segment(row.as_segment());
    } else if (distance(to, point_of(row, other(which))) > tolerance::vanishing_length) {
        // Settled before the end moves, while the angles still describe the old points. A target
        // on the arc's other end does not get here, since two equal angles would no longer
        // describe an arc.
        const object_end first = end_at_angle_start(row);
        set_end(row, which, to);
        update_angles(row, first);
    }
}

void recalculate_start_end_angle_arc(int row) {
    const cad_object object(row);
    const auto turn_to = [&](point p) {
        return turn_between(angle_of(object.start_point() - object.center()),
                            angle_of(p - object.center()));
    };
    // With the start at 0 degrees and the end at 90, a middle at 45 means counter-clockwise. A
    // middle at 200 lies past the end, so the angles begin at the end point instead.
    const bool counter_clockwise = turn_to(object.mid_point()) <= turn_to(object.end_point());
    update_angles(object, counter_clockwise ? object_end::start : object_end::end);
}

void redraw_arc(int row) {
    const cad_object object(row);
    if (circle_through(object.start_point(), object.mid_point(), object.end_point()))
        arc_stretch(row, false, false, 0, 0, 0);
    else
        recalculate_start_end_angle_arc(row); // too short to tell its circle, so that stays
}

void arc_stretch(int row, bool move_start, bool move_end, double dx, double dy, double dz) {
    stretch_arc_array(row, move_start, false, move_end, dx, dy, dz);
}

} // namespace ravelin
