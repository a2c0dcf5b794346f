// The small blue marks that show what a snap has found. They reach `snap_dist` to each side, so
// they keep their size on the screen.
#pragma once

#include "geometry/point.h"

namespace ravelin {

enum class marker { square, triangle, ring, right_angle, cross };

void draw_marker(marker shape, point at);

// The cross of the nearest snaps, at the height of the cursor.
void draw_nearest(double x, double y);

// Squares around the points of a drawing row.
void preview_selection(int row); // start, centre and end, if the row is selected
void show_centerpoint(int row);
void show_startpoint(int row, double dx, double dy, double dz);
void show_endpoint(int row, double dx, double dy, double dz);
void show_midpoint(int row, double dx, double dy, double dz);

// The three axes at the origin.
void origin();

} // namespace ravelin
