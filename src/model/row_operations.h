// Copying, transforming, clearing and compacting whole rows. Arguments named source, target and
// row are row indices; source and target may be the same row.
#pragma once

#include <QString>

namespace ravelin {

// ---- Transforming copies ----
// Of an arc, mirror and rotate transform the points and leave it to the tool to take the angles
// from them. A dimension goes on showing the same number, or the scaled one, and no
// turn leaves that number upside down.

void copy_move_array(int source, int target, double dx, double dy, double dz);
void copy_move_cam_array(int source, int target, double dx, double dy, double dz);

// The mirror angle is the direction of the mirror line in degrees. A line without length mirrors
// nothing and gives a plain copy.
void copy_mirror_array(int source, int target, double x1, double y1, double x2, double y2,
                       double mirror_angle);

void copy_rotate_array(int source, int target, double degrees, double cx, double cy);

// A negative factor reflects the object in the centre; its radii stay positive.
void copy_scale_array(int source, int target, double factor, double cx, double cy, double cz);

// Moves the "startpoint", the "endpoint" or the "full_object" of a line.
void stretch_line_array(int source, int target, const QString& part, double dx, double dy,
                        double dz);

// Bends an arc through its mid point, one displaced end and the other end; the end wins when both
// are asked for. The row's start and end point stay.
void stretch_arc_array(int row, bool move_start, bool move_middle, bool move_end, double dx,
                       double dy, double dz);

void copy_cad_to_cam_array(int source, int target);
void swap_cam_array(int a, int b);

// ---- Clearing. A zeroed drawing row keeps its text until a new object takes its place. ----

void emtpy_current_cad_counter(int row);
void empty_cad_array();
void empty_cam_array();
void empty_triangle_array();

// Zeroes the selected drawing rows, in the CAM view the hovered CAM rows. They keep their slots.
void delete_selected_cad_array_objects();

// Closes the gaps of deleted rows in the arrays of the view shown. The other rows keep their order.
void purge_array();

// ---- Selection and hover marks ----

int count_selected_rows();
void select_all_cad_array();
void deselect_all_cad_array();
void deselect_highlight_hovering();

void no_highlight(); // clears both kinds of mark in the committed rows
void no_selection(); // and in the preview rows too

} // namespace ravelin
