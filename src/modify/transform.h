// The tools that reflect, turn and resize what is selected.
#pragma once

#include "geometry/point.h"

namespace ravelin {

// In the line through two points. It asks whether the originals stay.
void mirror();

// By a typed angle about a base point. It asks whether the originals stay.
void rotate();

// By a typed factor about a base point, in place.
void scale();

// The point (px, py) turned counter-clockwise about (cx, cy).
point rotate_point(double cx, double cy, double radians, double px, double py);

} // namespace ravelin
