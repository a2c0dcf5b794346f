// Moving the ends of lines and arcs, and keeping an arc's angles in step with its points.
#pragma once

#include "model/rows.h"

namespace ravelin {

// A row's start point or its end point.
enum class object_end { start, end };

inline object_end other(object_end which) {
    return which == object_end::start ? object_end::end : object_end::start;
}

inline point point_of(cad_object row, object_end which) {
    return which == object_end::start ? row.start_point() : row.end_point();
}

// The end point on a tie.
object_end end_nearer_to(cad_object row, point p);

// Of an arc: the end from which it runs counter-clockwise.
object_end end_at_angle_start(cad_object row);

// The end keeps its height and the mid point follows. For an arc, `to` lies on its circle; the arc
// keeps its sense and its other end, and stays as it is if the two ends would meet.
void move_end(cad_object row, object_end which, point to);

// Takes an arc's angles from its centre and its start, mid and end point.
void recalculate_start_end_angle_arc(int row);

// Rebuilds an arc through its start, mid and end point.
void redraw_arc(int row);

// The same with one end displaced; the row's start and end point stay.
void arc_stretch(int row, bool move_start, bool move_end, double dx, double dy, double dz);

} // namespace ravelin
